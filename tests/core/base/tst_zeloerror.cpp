/*
 * Checks the text that the shared ZeloError instance's errorString gives for each error code. A
 * table pins known texts, a sweep of codes 0 to 67 checks that texts are distinct and end in
 * "(code).", and unknown values come back as "Unknown error value(n).". A final test calls
 * errorString from several threads at once. Each test casts a plain int to ZeloEnum::eErrorType,
 * so values outside the enum also reach errorString.
 */
#include <thread>
#include <vector>
#include <QtTest>

#include "base/zeloerror.h"

class TestZeloError : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void everyCodeHasItsOwnText();
    void unknownValues_data();
    void unknownValues();
    void callableFromManyThreads();
};

void TestZeloError::texts_data()
{
    // Each row pairs a code with its full expected text, including the "(code)." suffix.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "No Error(0).";
    QTest::newRow("3") << 3 << "Login failed(3).";
    QTest::newRow("19") << 19 << "Stream not found(19).";
    QTest::newRow("41") << 41 << "Reached maximum limit for playback channels on the server side(41).";
    QTest::newRow("43") << 43 << "Non-standard subnet mask found. Not in Class A, B, C subnet mask(43).";
    QTest::newRow("52") << 52 << "You entered an invalid subnet mask. Subnet mask has to be contigous(52).";
    QTest::newRow("62") << 62 << "Gateway address starting from 127 are not valid becasue they are reserved for loop-back address(62).";
    QTest::newRow("66") << 66 << "Stream is not ready yet(66).";
    QTest::newRow("67") << 67 << "Writing backup content to a file is failed with error(67).";
}

void TestZeloError::texts()
{
    QFETCH(int, code);
    QFETCH(QString, expected);
    QCOMPARE(ZeloError::getInstance()->errorString(static_cast<ZeloEnum::eErrorType>(code)), expected);
}

void TestZeloError::everyCodeHasItsOwnText()
{
    // Every code but 42 has a distinct text and ends in "(<code>).".
    QSet<QString> seen;
    // The sweep assumes 67 is the highest known code; 68 is checked as unknown in unknownValues.
    for (int code = 0; code <= 67; ++code) {
        const QString s = ZeloError::getInstance()->errorString(static_cast<ZeloEnum::eErrorType>(code));
        QVERIFY2(s.endsWith(QStringLiteral("(%1).").arg(code)), qPrintable(s));
        // 42 is the one gap inside the range, so it gets the unknown text and stays out of the
        // distinctness set.
        if (code == 42) {
            QCOMPARE(s, QStringLiteral("Unknown error value(42)."));
            continue;
        }
        QVERIFY2(!s.startsWith(QLatin1String("Unknown error value(")), qPrintable(s));
        QVERIFY2(!seen.contains(s), qPrintable(s));
        seen.insert(s);
    }
}

void TestZeloError::unknownValues_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("42") << 42;
    QTest::newRow("68") << 68;
    QTest::newRow("-1") << -1;
    QTest::newRow("1000") << 1000;
    // INT_MIN checks that the number is printed as given, with its minus sign.
    QTest::newRow("INT_MIN") << std::numeric_limits<int>::min();
}

void TestZeloError::unknownValues()
{
    QFETCH(int, code);
    QCOMPARE(ZeloError::getInstance()->errorString(static_cast<ZeloEnum::eErrorType>(code)),
             QStringLiteral("Unknown error value(%1).").arg(code));
}

void TestZeloError::callableFromManyThreads()
{
    // Proxy and stream threads ask at once, the first call included.
    std::vector<std::thread> threads;
    // Each thread counts failures only in its own slot, so the threads never write a shared
    // counter.
    std::vector<int> bad(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &bad] {
            for (int i = 0; i < 5000; ++i) {
                // Codes cycle from -1 to 68, for example t=0 and i=0 gives -1, and i=69 gives 68,
                // so both unknown edges are included.
                const int code = (i + t) % 70 - 1;
                const QString s = ZeloError::getInstance()->errorString(static_cast<ZeloEnum::eErrorType>(code));
                if (!s.endsWith(QStringLiteral("(%1).").arg(code)))
                    ++bad[t];
            }
        });
    }
    for (auto& th : threads)
        th.join();
    // The counts are read only after every join, so each thread's writes are complete.
    for (int b : bad)
        QCOMPARE(b, 0);
}

QTEST_GUILESS_MAIN(TestZeloError)
#include "tst_zeloerror.moc"
