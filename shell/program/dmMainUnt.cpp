#include "shell/program/dmMainUnt.h"

#include "platform/data/ClientDataSet.h"

TdmMain::TdmMain(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("dmMain"));
    tbMenuDet = new TClientDataSet(QStringLiteral("tbMenuDet"), this);
}
