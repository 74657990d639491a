#pragma once
// A string list that rides as the object of a parameter line (objects on lines are
// QObjects): the main window's module list on the line "Modulos", for example.
// Readers take it back with dynamic_cast.
#include "platform/rtl/StringList.h"

#include <QObject>

class StringListHolder : public QObject {
public:
    explicit StringListHolder(QObject* parent = nullptr) : QObject(parent) {}
    StringList list;

    static StringList* of(QObject* o)
    {
        auto* h = dynamic_cast<StringListHolder*>(o);
        return h ? &h->list : nullptr;
    }
};
