#include "shell/home/dmHomeUnt.h"

#include "framework/clientruntime/ClientAppUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"

TdmHome::TdmHome(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("dmHome"));
    tbTrabajo = new TClientDataSet(QStringLiteral("tbTrabajo"), this);
    tbMenuDet = new TClientDataSet(QStringLiteral("tbMenuDet"), this);
    tbEstructura = new TClientDataSet(QStringLiteral("tbEstructura"), this);
    tbCarpeta = new TClientDataSet(QStringLiteral("tbCarpeta"), this);
    tbPermisoUsr = new TClientDataSet(QStringLiteral("tbPermisoUsr"), this);
    tbPermisoPrf = new TClientDataSet(QStringLiteral("tbPermisoPrf"), this);
    // An option left without a value is not authorised.
    for (TClientDataSet* t : {tbPermisoUsr, tbPermisoPrf})
        t->BeforePost = [](TClientDataSet& ds) {
            if (TField* f = ds.FindField(QStringLiteral("Autorizado")); f && f->AsString().isEmpty())
                f->SetAsString(QStringLiteral("N"));
        };
}

void TdmHome::setConexion(TdmBase& dm)
{
    svrCont = dm.getConexion(QStringLiteral("client"));
    svrFind = dm.getConexion(QStringLiteral("Find"));
}

int TdmHome::getImageFile(const QString& name)
{
    if (name.isEmpty())
        return -1;
    loadImage(ilImages32, name, FImages32);
    return ilImages32.indexOfName(name);
}

QPixmap TdmHome::image32(int index) const
{
    return index >= 0 && index < ilImages32.count() ? ilImages32.pixmap(index) : QPixmap();
}
