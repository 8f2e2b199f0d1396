#ifndef PUSHBUTTON_H
#define PUSHBUTTON_H

#include <QObject>
#include <QPushButton>
#include <QString>

// A row button of the backup download window: tells its name (a camera or
// incident key) and the incident key it belongs to with every click.
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    PushButton(QString name, QObject* objID, QWidget* parent = nullptr);
    ~PushButton() override;

signals:
    void buttonClicked(QString name, QObject* objID);

private slots:
    void buttonClickedSlot();

private:
    QString name;
    QObject* objID;   // compared and handed back, never dereferenced
};

#endif // PUSHBUTTON_H
