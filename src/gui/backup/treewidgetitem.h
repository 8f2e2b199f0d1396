#ifndef TREEWIDGETITEM_H
#define TREEWIDGETITEM_H

#include <QObject>
#include <QTreeWidgetItem>

// An incident row of the backup download window, carrying its incident key.
class TreeWidgetItem : public QTreeWidgetItem
{
public:
    enum { Type = QTreeWidgetItem::UserType + 1 };
    explicit TreeWidgetItem(QObject* objID_)
        : QTreeWidgetItem(Type)
        , objID(objID_)
    {
    }
    ~TreeWidgetItem() override = default;

    // The incident key: compared only, never dereferenced.
    QObject* incidentKey() const { return objID; }

private:
    QObject* objID;
};

#endif // TREEWIDGETITEM_H
