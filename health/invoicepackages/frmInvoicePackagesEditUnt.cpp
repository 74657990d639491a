// The package editor ("Paquete de Facturas"): a new package for an insurer, a contract
// and a period; the observation of a package changed; a package presented for deletion.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "health/common/HealthChecks.h"
#include "health/invoicepackages/dmInvoicePackagesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"

#include <QWidget>

namespace {

const QString kEntidadNoValida = QStringLiteral("El Número de Entidad especificado no es válido");

CodeCheck entidadCheck()
{
    InsurerCheckTexts texts;
    texts.notFound = kEntidadNoValida;
    texts.inactive.clear();
    CodeCheck c = insurerCheck(QStringLiteral("dbCodigoFdo"), texts);
    c.assign = {{"EntidadId", "FondoId"}, {"NombreFdo", "NombreFdo"}};
    return c;
}

// The contract's id and object go into the package; a package without an insurer yet
// takes the contract's insurer as well, one already given is kept.
CodeCheck contratoCheck()
{
    CodeCheck c = contractCheck(QStringLiteral("dbContratoNro"));
    c.assign = {{"ContratoId", "ContratoId"}, {"Objeto", "Objeto"}};
    c.after = [](TClientDataSet& AReply, DataEditor& AEditor) {
        QWidget* w = AEditor.widget();
        CatalogEditorForm* form = nullptr;
        for (QObject* p = w; p && !form; p = p->parent())
            form = qobject_cast<CatalogEditorForm*>(p);
        if (!form)
            return;
        auto* entidad = form->editor(QStringLiteral("dbCodigoFdo"));
        if (!entidad || !entidad->displayValue().toString().trimmed().isEmpty())
            return;
        TClientDataSet* rec = form->tbRegistro();
        if (rec->State() == dsBrowse)
            rec->Edit();
        for (const char* name : {"EntidadId", "CodigoFdo", "NombreFdo"}) {
            const QString field = QString::fromLatin1(name);
            if (TField* from = AReply.FindField(field))
                if (TField* to = rec->FindField(field))
                    copyFieldValue(from, to);
        }
        entidad->setTag(rec->FieldByName(QStringLiteral("EntidadId"))->AsLargeInt());
    };
    return c;
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmInvoicePackagesEdit",
    .caption = "Paquete de Facturas",
    .page = " Paquete de Facturas ",
    .dataModule = makeInvoicePackagesData,
    .keys = {"PaqueteId"},
    .load = {.method = "getPaqueteFact", .params = {ctx("PaqueteId")}, .target = "tbPaquete"},
    .fields = {{.objectName = "dbCodigoFdo", .field = "CodigoFdo", .label = "Entidad :", .kind = EditorKind::Lookup,
                .lookup = "BuscarEntidad", .nameField = "NombreFdo", .upperCase = true},
               {.objectName = "dbContratoNro", .field = "ContratoNro", .label = "Contrato :", .kind = EditorKind::Lookup,
                .lookup = "BuscarContratoEnt", .lookupParams = {{"EntidadId", control("dbCodigoFdo")}},
                .upperCase = true},
               // The contract's object reads on the row below its number.
               {.objectName = "dbObjeto", .field = "Objeto", .kind = EditorKind::Display},
               {.objectName = "dbPeriodoId", .field = "PeriodoId", .label = "Periodo :", .kind = EditorKind::Spin,
                .minValue = 0, .maxValue = 999999},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Observación :", .kind = EditorKind::Memo}},
    .lockedOnModify = {"dbCodigoFdo", "dbContratoNro", "dbPeriodoId"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoFdo", .message = "No se ha especificado la Entidad"},
                 {.objectName = "dbContratoNro", .message = "No se ha especificado el Contrato"}},
    .checks = {entidadCheck(), contratoCheck()},
    .saveMethod = "ActualizarPaqueteFact",
    .resultName = "Paquete",
    .afterLoad =
        [](CatalogEditorForm& f) {
            if (QWidget* periodo = f.control(QStringLiteral("dbPeriodoId")))
                periodo->setToolTip(QStringLiteral("(AAAAMM)"));
            TClientDataSet* rec = f.tbRegistro();
            if (DataEditor* entidad = f.editor(QStringLiteral("dbCodigoFdo")); entidad && rec->Active())
                if (TField* id = rec->FindField(QStringLiteral("EntidadId")))
                    entidad->setTag(id->AsLargeInt());
        },
    // A new package is for the current year and month.
    .onNewRecord =
        [](CatalogEditorForm&, TClientDataSet& rec) {
            const QDate hoy = naive::today().date();
            if (TField* periodo = rec.FindField(QStringLiteral("PeriodoId")))
                periodo->SetAsInteger(hoy.year() * 100 + hoy.month());
        },
};

} // namespace

QUORLA_REGISTER_CATALOG_EDITOR(kEdit);
