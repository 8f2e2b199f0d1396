#ifndef ASKANDWAIT_H
#define ASKANDWAIT_H

#include <QObject>
#include <QTest>

#include <optional>
#include <type_traits>
#include <utility>

#include "protocol/zelodvrproxy.h"

// The answer type of a question asked through ZeloDvrProxy::ask.
template <typename Query>
using AnswerOf = std::decay_t<std::invoke_result_t<Query&, ZeloRecorderQueries&>>;

// Asks `proxy` and runs this thread's event loop until the answer is in;
// empty when none came in time (nothing is handed over later).
template <typename Query>
std::optional<AnswerOf<Query>> askAndWait(ZeloDvrProxy* proxy, Query query, int timeoutMs = 20000)
{
    QObject context;
    std::optional<AnswerOf<Query>> answer;
    proxy->ask(std::move(query), &context, [&answer](const AnswerOf<Query>& a) { answer = a; });
    if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, timeoutMs))
        return std::nullopt;
    return answer;
}

#endif // ASKANDWAIT_H
