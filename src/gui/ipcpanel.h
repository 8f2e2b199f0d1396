#ifndef IPCPANEL_H
#define IPCPANEL_H

#include <QString>
#include <QWidget>

// The search panel of the IP camera window.
class IPCPanel : public QWidget
{
    Q_OBJECT
public:
    // Blanks removed, four dot-separated base-10 numbers from 0 to 255.
    static bool ipValid(QString text);
};

#endif // IPCPANEL_H
