#include "framework/formfoundation/catalog/ModuleData.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Exceptions.h"

ModuleData::ModuleData(QObject* AOwner) : QObject(AOwner) {}

ModuleData::ModuleData(QObject* AOwner, const QList<DataSetSpec>& ATable) : QObject(AOwner)
{
    addDataSets(ATable);
}

ModuleData::ModuleData(QObject* AOwner, std::initializer_list<const char*> ANames) : QObject(AOwner)
{
    for (const char* name : ANames)
        addDataSet(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
}

ModuleData::~ModuleData() = default;

TClientDataSet* ModuleData::addDataSet(const DataSetSpec& ASpec)
{
    if (TClientDataSet* existing = dataset(ASpec.name))
        return existing;
    auto* ds = new TClientDataSet(ASpec.name, this);
    if (ASpec.beforePost)
        ds->BeforePost = ASpec.beforePost;
    if (ASpec.afterOpen)
        ds->AfterOpen = ASpec.afterOpen;
    if (!ASpec.fields.isEmpty()) {
        for (const TFieldDef& f : ASpec.fields)
            ds->FieldDefs().Add(f.Name(), f.DataType(), f.Size(), f.Required());
        ds->CreateDataSet();
    }
    FDataSets << ds;
    return ds;
}

void ModuleData::addDataSets(const QList<DataSetSpec>& ATable)
{
    for (const DataSetSpec& s : ATable)
        addDataSet(s);
}

TClientDataSet* ModuleData::dataset(const QString& AName) const
{
    for (const auto& ds : FDataSets)
        if (ds && ds->objectName().compare(AName, Qt::CaseInsensitive) == 0)
            return ds;
    return nullptr;
}

TClientDataSet& ModuleData::requireDataSet(const QString& AName) const
{
    if (TClientDataSet* ds = dataset(AName))
        return *ds;
    throw AppError(QStringLiteral("El conjunto de datos \"%1\" no existe en el módulo de datos.").arg(AName));
}

QList<TClientDataSet*> ModuleData::datasets() const
{
    QList<TClientDataSet*> out;
    for (const auto& ds : FDataSets)
        if (ds)
            out << ds.data();
    return out;
}

void ModuleData::setConexion(TdmBase& ADmBase, bool AWithFind)
{
    FDmBase = &ADmBase;
    svrCont = ADmBase.getConexion(QStringLiteral("client"));
    if (AWithFind)
        svrFind = ADmBase.getConexion(QStringLiteral("Find"));
}
