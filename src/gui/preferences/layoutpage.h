#ifndef LAYOUTPAGE_H
#define LAYOUTPAGE_H

#include <QWidget>

#include <memory>

class Ui_layoutPageForm;

// Layouts page: camera names on new layouts, opening a new layout when the
// selection does not fit, the warning before a non-empty layout is removed.
// Its boxes show their preferences by the names the form gives them
// (PreferenceDialog); the last one says "Do not warn me", the inverse of
// its preference.
class LayoutPage : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutPage(QWidget* parent = nullptr);
    ~LayoutPage() override;

private:
    std::unique_ptr<Ui_layoutPageForm> ui;
};

#endif // LAYOUTPAGE_H
