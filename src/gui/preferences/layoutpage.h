#ifndef LAYOUTPAGE_H
#define LAYOUTPAGE_H

#include <QWidget>

#include <memory>

class Ui_layoutPageForm;

// Layouts page: camera names on new layouts, opening a new layout when the
// selection does not fit, the warning before a non-empty layout is removed.
class LayoutPage : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutPage(QWidget* parent = nullptr);
    ~LayoutPage() override;

    bool getEnableNames() const;
    void setEnableNames(bool on);
    bool getOpenLayoutWhenNeeded() const;
    void setOpenLayoutWhenNeeded(bool on);
    // The box says "Do not warn me": the preference is its inverse.
    bool getWarnDeleteLayout() const;
    void setWarnDeleteLayout(bool warn);

private:
    std::unique_ptr<Ui_layoutPageForm> ui;
};

#endif // LAYOUTPAGE_H
