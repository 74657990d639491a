#pragma once
// What every test of the InventorySettings module starts from: the module fixture over
// "INVENTORYSETTINGS.BPL", the replies of the warehouse and tax-rate calls, and the
// ways a user opens a list as another module's pick list.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <functional>

namespace inv {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "INVENTORYSETTINGS.BPL";

inline const QStringList kBodegaCols{"BodegaId:I", "CodigoBod:S10", "NombreBod", "Descripcion:M", "Responsable",
                                     "Direccion", "Telefono:S20", "IndConsigna:S1", "Confirma:S1", "CtlKardex:S1"};
inline const QStringList kTarifaCols{"TarifaId:I",     "TipoImpto:I",     "CodigoTar:S10",  "NombreTarf",
                                     "TasaImpto:F",    "CuentaVta:S20",   "CuentaDev:S20",  "CuentaCom:S20",
                                     "CuentaCDev:S20", "CuentaCRet:S20",  "NombreCtaVta",   "NombreCtaDev",
                                     "NombreCtaCom",   "NombreCtaCDev",   "NombreCtaCRet",  "Excluido:S1"};

inline QVariantList bodega(int id, const char* code, const char* name, const char* who = "")
{
    return {id, code, name, "", who, "CALLE 1", "555", "N", "N", "N"};
}

inline QVariantList tarifa(int id, int tipo, const char* code, const char* name, double rate,
                           const char* excluido = "N")
{
    return {id, tipo, code, name, rate, "2408.01", "2408.02", "2408.03", "2408.04", "", "IVA VENTAS", "IVA DEV",
            "IVA COMPRAS", "IVA DEV COMPRAS", "", excluido};
}

inline const QStringList kClasCols{"CodClasif:I", "CodigoClas:S20", "CodigoAlt:S20", "NombreClas", "Descripcion:M"};
inline const QStringList kEmpresaCols{"CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4", "CodClasif5"};
inline const QStringList kFamiliaCols{"FamiliaId:I",    "CodigoFam:S10", "NombreFam",     "CodigoProy:S20", "ProyectoId:I",
                                      "NombreProy",     "ClaseProd:S1",  "IndLote:S1",    "CuentaIng:S20",  "NombreIng",
                                      "CuentaExp:S20",  "CuentaInv:S20", "NombreInv",     "TarifaRet:F"};
inline const QStringList kGrupoCols{"GrupoId:S20",   "CodigoGrp:S20", "NombreGrp",  "ClaseProd:S1", "DetalleInv:S1",
                                    "Descripcion:M", "Utilidad:F",    "Comision:F", "IndCant2:S1",  "NombreCant2:S30"};

inline QVariantList clas(int tree, const char* key, const char* code, const char* name)
{
    return {tree, key, code, name, ""};
}

// A family without the export accounts' name field (NombreExp), as older servers send it.
inline QVariantList familia(int id, const char* code, const char* name)
{
    return {id, code, name, "100.01", 11, "FARMACIA", "A", "N", "4135.05", "VENTAS", "", "1435.05", "INVENTARIO", 2.5};
}

inline QVariantList grupo(const char* code, const char* name, const char* clase = "A", const char* detalle = "N",
                          double comision = 0)
{
    return {code, code, name, clase, detalle, "", 20.0, comision, "N", ""};
}

class InventorySettingsFixture : public moduletest::ModuleFixture {
protected:
    InventorySettingsFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    // The one record of the latest call of a save method.
    QVariantMap savedRecord(const QString& classMethod) const
    {
        const QList<StandInRequest> all = calls(classMethod);
        if (all.isEmpty())
            return {};
        const QList<QVariantMap> rows = fd::tableRows(all.last().param(QStringLiteral("Registro")));
        return rows.isEmpty() ? QVariantMap() : rows.first();
    }

    // Created as another module does (no owner, "RETURN=SI" and the lines given, a finish
    // callback) and shown modally; `keys` runs once the modal loop has started. Returns
    // the modal result; `finished` and `results` what the opener's callback received.
    int pick(const QString& cls, const QStringList& lines, std::function<void(CatalogListForm&)> keys, bool& finished,
             QStringList& results)
    {
        finished = false;
        results.clear();
        onModal(cls, [keys](TfrmBase& f) { keys(dynamic_cast<CatalogListForm&>(f)); });
        StringList params;
        params.add(QStringLiteral("RETURN=SI"));
        for (const QString& l : lines)
            params.add(l);
        TfrmBase* form = shell->createForm(QString::fromLatin1(kLibrary), cls, &params,
                                          [&](QObject*, StringList& r) {
                                              finished = true;
                                              for (int i = 0; i < r.count(); ++i)
                                                  results << r[i];
                                          },
                                          nullptr);
        return form ? form->showModal() : -1;
    }

    // The value typed into an editor's control and the control left: the refusal's text,
    // "" when accepted.
    QString typed(CatalogEditorForm& ed, const QString& control, const QVariant& value)
    {
        try {
            catalog->type(ed, control, value);
        } catch (const AppError& e) {
            return e.message();
        }
        return QString();
    }

    // "&Aceptar" pressed before each value is typed (into its control, then left) and once
    // after the last: what each press refused, in order ("" when it saved).
    QStringList acceptAsFilled(CatalogEditorForm& ed, const QList<std::pair<const char*, const char*>>& values)
    {
        QStringList refusals;
        for (const auto& [control, value] : values) {
            refusals << catalog->accept(ed);
            catalog->type(ed, QLatin1String(control), QString::fromUtf8(value));
        }
        refusals << catalog->accept(ed);
        return refusals;
    }

    // A list opened under a server generation and the rights given on every program, a
    // minute after the clock's last use (rights are kept a minute per program); `asked`
    // takes the programs whose rights it asked.
    CatalogListForm* openWithRights(ManualClock& clock, const char* version, const char* grants, const QString& cls,
                                    const QStringList& lines, QStringList& asked)
    {
        clock.advanceSecs(61);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(version));
        permisos(QString::fromLatin1(grants));
        const qsizetype before = programsAsked().size();
        CatalogListForm* list = catalog->openList(cls, lines);
        asked = programsAsked().mid(before);
        return list;
    }

    static QStringList shownCaptions(CatalogListForm& list)
    {
        QStringList shown;
        for (GridColumn* c : list.tvDatos->visibleColumns())
            shown << c->Caption();
        return shown;
    }
};

} // namespace inv
