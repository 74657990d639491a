#pragma once
// What every test of the ModuleCatalog module starts from: the module fixture over
// "MODULECATALOG.BPL" (stand-in server, signed-in session, the module loaded from a
// program folder of the test's own, the test shell), every right granted, and the
// stand-in's rows of modules, scripts and registered statements.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CodeEditor.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QPushButton>

namespace modulecatalog {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "MODULECATALOG.BPL";

inline const QStringList kModuloCols{"ModuloId:I", "NombreMod:S60", "Descripcion:M"};
inline const QStringList kScriptCols{"ModuloId:I", "RegistroId:I", "Descripcion:S200", "Contenido:M", "VersionId:S20"};
inline const QStringList kSqlCols{"RegistroId:I", "Asunto:S200", "Descripcion:M", "Contenido:M", "NombreUsr",
    "FechaIng:D", "NombreApr", "FechaApr:D", "FechaEje:D", "Estado:S2"};

inline QVariantList script(int modulo, int id, const QString& descripcion, const QString& contenido)
{
    return {modulo, id, descripcion, contenido, QStringLiteral("4.2")};
}

inline QVariantList sentencia(int id, const QString& asunto, const QString& estado)
{
    return {id, asunto, QStringLiteral("Para el cierre de mes"),
        QStringLiteral("UPDATE Terceros SET Estado = 'AC' WHERE TerceroId = ") + QString::number(id),
        QStringLiteral("ANA PEREZ"), naive::dateTime(2024, 5, 2, 9, 30),
        estado == QLatin1String("CA") ? QString() : QStringLiteral("LUIS GOMEZ"),
        estado == QLatin1String("CA") ? QVariant() : QVariant(naive::dateTime(2024, 5, 3, 8, 0)),
        estado == QLatin1String("CE") ? QVariant(naive::dateTime(2024, 5, 4, 18, 15)) : QVariant(), estado};
}

class ModuleCatalogFixture : public moduletest::ModuleFixture {
protected:
    ModuleCatalogFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) { }

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,APR=S"));
        reply("TConsole.getModulos",
            Reply().table("result", kModuloCols,
                {{7, "NOMINA", "Liquidación de nómina"}, {3, "FACTURACION", "Facturación de servicios"}}));
        reply("TConsole.getScriptModulo",
            Reply()
                .table("result", kScriptCols,
                    {script(3, 1, "Tabla de tarifas", "CREATE TABLE Tarifas (TarifaId INT)"),
                        script(3, 2, "Índice de tarifas", "CREATE INDEX IX_Tarifas ON Tarifas (TarifaId)")})
                .table("Modulo", kModuloCols, {{3, "FACTURACION", "Facturación de servicios"}}));
        reply("TConsole.getRegistrosSQL",
            Reply().table("result", kSqlCols,
                {sentencia(11, "Activar terceros", "CA"), sentencia(12, "Cerrar periodo", "AC"),
                    sentencia(13, "Depurar saldos", "CE")}));
    }

    CatalogListForm* openList(const char* formClass, const QStringList& lines = {})
    {
        return dynamic_cast<CatalogListForm*>(open(QString::fromLatin1(formClass), lines));
    }
    static bool selectRow(CatalogListForm* f, const char* field, const QVariant& value)
    {
        const bool found = f->tbDatos()->Locate(QString::fromLatin1(field), value);
        f->acManager->updateNow();
        return found;
    }
    static QStringList column(TClientDataSet* ds, const char* field)
    {
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName(QString::fromLatin1(field))->AsString();
        return out;
    }
    static bool enabled(QObject* form, const char* name)
    {
        return action(form, QString::fromLatin1(name))->isEnabled();
    }
    static CodeEditor* code(QObject* form) { return find<CodeEditor>(form, QStringLiteral("dbContenido")); }
};

} // namespace modulecatalog
