/*
 * Relays each click of the button as buttonClicked, carrying the name and key given at
 * construction.
 */
#include "backup/pushbutton.h"

PushButton::PushButton(QString name_, QObject* objID_, QWidget* parent)
    : QPushButton(parent)
    , name(name_)
    , objID(objID_)
{
    connect(this, &QPushButton::clicked, this, &PushButton::buttonClickedSlot);
}

PushButton::~PushButton() = default;

void PushButton::buttonClickedSlot()
{
    emit buttonClicked(name, objID);
}
