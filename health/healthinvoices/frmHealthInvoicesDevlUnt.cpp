// "Nota Crédito": the header of a credit note ("TipoFactura=D", scope "DV") or a debit note
// ("TipoFactura=N", scope "ND") correcting a health invoice: a closed invoice of the system
// (its site, insurer and contract come with it), or one outside it named by its CUFE or a
// period of services (then they are typed). Created on a workstation with an open cash
// box, changed or annulled; the saved header goes back as "Factura" with "Operacion".
#include "health/healthinvoices/HealthHeaders.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "sales/common/CorrectedInvoice.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace healthheaders;

namespace {

const CatalogEditorSpec kDevl{
    .formClass = "TfrmHealthInvoicesDevl",
    .caption = "Nota Crédito",
    .page = " Nota Crédito ",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmHealthInvoices(o); },
    .keys = {{"TipoFactura", EditorKey::Str}, {"TipoDocId", EditorKey::Str}, {"Documento", EditorKey::Str},
             {"AlcanceBusqueda", EditorKey::Str}},
    .load = {.method = "GetFacturaVentaHSPTIng", .params = {ctx("TipoDocId"), ctx("Documento")}, .target = "tbFactura",
             .cls = "THospital"},
    .fields = {{.field = "FechaDoc", .label = "Fecha Nota Crédito :", .kind = EditorKind::Date},
               lookupField("TipoDocId", "Nota Crédito :", "BuscarTipoDoc", "NombreTDoc", {{"Alcance", ctx("AlcanceBusqueda")}}),
               // On the type's row, between the type and its name (placed there once built).
               {.field = "Documento", .kind = EditorKind::Spin, .maxValue = 2147483647},
               {.field = "Soporte", .label = "&Factura :", .kind = EditorKind::Upper},
               {.field = "ConceptoDIAN", .label = "Concepto :", .kind = EditorKind::ImageCombo},
               lookupField("CodigoSede", "Sede Atención :", "BuscarSede", "NombreSede"),
               lookupField("CodigoFdo", "Aseguradora :", "BuscarFondo", "NombreFdo", {{"TipoFondo", constant("")}}),
               lookupField("ContratoNro", "Contrato :", "BuscarContrato", ""),
               {.field = "Descripcion", .label = "Observación :", .kind = EditorKind::Memo},
               lookupField("CodigoBod", "Bodega :", "BuscarBodega", "NombreBod")},
    .lockedOnModify = {"dbTipoDocId", "dbDocumento", "dbCodigoBod"},
    .checks = {siteCheck(), insurerCheck(), contractCheck(), warehouseCheck()},
    .saveMethod = "ActualizarNotaCredito",
    .saveClass = "THospital",
    .resultName = "Factura",
};

// What a closed corrected invoice hands to its note.
// The site's code and name go with its id (a new note starts on the session's site).
const char* const kFromInvoice[] = {"SucursalId", "SedeId", "CodigoSede", "NombreSede", "IngresoId", "HistoriaId", "NumeroNit",  "NombreBen",
                                    "Regimen",    "EntidadId", "CodigoFdo", "NombreFdo",  "AutorizaNro", "ContratoId",
                                    "ContratoNro", "TipoAtenId", "TipoSerId", "BodegaId",  "CodigoBod",  "NombreBod"};

} // namespace

class TfrmHealthInvoicesDevl : public CatalogEditorForm {
public:
    explicit TfrmHealthInvoicesDevl(QObject* AOwner = nullptr) : CatalogEditorForm(kDevl, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        FTipoFactura = AParams.values(QStringLiteral("TipoFactura")).trimmed().toUpper();
        FAlcance = FTipoFactura == QLatin1String("N") ? QStringLiteral("ND") : QStringLiteral("DV");
        prepareParams(AParams, FAlcance);
        CatalogEditorForm::doCreateForm(AParams);
    }

protected:
    void afterBuild() override
    {
        mmCausaAnul = addAnnulPanel(*this);
        numberBesideType(*this);
        if (auto* concepto = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbConceptoDIAN"))))
            for (const auto& [code, description] : invoicing::correctionConcepts(FAlcance))
                concepto->Items().Add(description, code);

        btCufe = new QPushButton(QStringLiteral("Revisar CUFE Factura"), tsCaptura());
        btCufe->setObjectName(QStringLiteral("btCufe"));
        if (auto* g = qobject_cast<QGridLayout*>(tsCaptura()->layout())) {
            int row = 0, column = 0, rs = 0, cs = 0;
            g->getItemPosition(g->indexOf(control(QStringLiteral("dbSoporte"))), &row, &column, &rs, &cs);
            g->addWidget(btCufe, row, column + cs, Qt::AlignLeft);
        }
        connect(btCufe, &QPushButton::clicked, this, guardedSlot([this](bool) { openCufe(); }));

        CodeCheck tipo = documentTypeCheck(QStringLiteral("dbTipoDocId"),
                                           {.notFound = QStringLiteral("El tipo de documento especificado no es válido"),
                                            .scopes = {FAlcance},
                                            .wrongScope = QStringLiteral("El tipo de documento especificado no corresponde a una Nota")});
        tipo.assign = {{QStringLiteral("NombreTDoc"), QStringLiteral("NombreTDoc")}};
        tipo.after = [this](TClientDataSet& reply, DataEditor&) { takeDocumentType(*this, reply, QStringLiteral("dbSoporte")); };
        bindCodeCheck(*editor(QStringLiteral("dbTipoDocId")), tipo, codeCheckEnv());

        DataEditor* soporte = editor(QStringLiteral("dbSoporte"));
        soporte->OnValidate = [this](QVariant& AValue, QString& AErrorText, bool& AError) {
            // The invoice taken already is not looked up (nor its CUFE asked) again when the
            // box is left once more unchanged.
            // (Taken as it is checked: the CUFE dialog it may open moves the focus away.)
            const QString typed = AValue.toString().trimmed();
            if (!FSoporteTomado.isNull() && typed == FSoporteTomado)
                return;
            FSoporteTomado = typed;
            try {
                AErrorText = correctedInvoice(typed);
            } catch (const std::exception& e) {
                AErrorText = QString::fromUtf8(e.what());
            }
            AError = !AErrorText.isEmpty();
            if (AError)
                FSoporteTomado = QString();
        };
        markCodeBox(*soporte);
    }

    void CrearRegistroNuevo() override
    {
        requireOpenCashBox(*this);
        CatalogEditorForm::CrearRegistroNuevo();
    }

    void onNewRecord(TClientDataSet& rec) override
    {
        writeSessionDefaults(*this, rec);
        put(rec, QStringLiteral("TipoFactura"), FTipoFactura == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("D"));
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        applyRights(*this, QStringLiteral("NC"));   // debit notes too
        control(QStringLiteral("dbDocumento"))->setEnabled(false);
        // The site, insurer and contract come with the corrected invoice until none is found.
        insurerEditors(false);
        btCufe->setEnabled(!text(*tbRegistro(), QStringLiteral("TipoDocAn")).isEmpty());
        if (FTipoFactura == QLatin1String("N")) {
            setCaption(QStringLiteral("Notas Débito"));
            tsCaptura()->setCaption(QStringLiteral("Detalle Nota"));
            if (auto* l = findChild<QLabel*>(QStringLiteral("lbTipoDocId")))
                l->setText(QStringLiteral("Detalle Nota"));
        }
        finishOperation(*this, *mmCausaAnul, QStringLiteral("No se ha especificado la Causa de la Anulación"));
    }

    void extraChecks() override { checkRequired(*this); }

private:
    void insurerEditors(bool AEnabled)
    {
        for (const char* name : {"dbCodigoSede", "dbCodigoFdo", "dbContratoNro"})
            control(QLatin1String(name))->setEnabled(AEnabled);
    }

    // The corrected invoice typed: its key kept on the note, the invoice looked up; a
    // closed one hands over its patient, insurer and contract, one not found asks for its
    // CUFE; "" when accepted.
    QString correctedInvoice(const QString& AText)
    {
        TClientDataSet& rec = *tbRegistro();
        // The patient of the invoice taken before goes, and the admission, authorization
        // and regime of that patient's service with them.
        for (const char* name :
            {"TipoDocAn", "DocumentoAn", "HistoriaId", "NumeroNit", "NombreBen", "IngresoId", "AutorizaNro", "Regimen"})
            put(rec, QLatin1String(name), QVariant());
        if (AText.isEmpty())
            return {};
        const DocKey ref = DocKey::parseTypeAndNumber(AText);
        put(rec, QStringLiteral("TipoDocAn"), ref.tipoDocId);
        put(rec, QStringLiteral("DocumentoAn"), qlonglong(ref.documento));
        btCufe->setEnabled(true);
        TClientDataSet* reply = tbTrabajo();
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getFacturaVentaHsp"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("TipoDocId"), ref.tipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(ref.documento));
            // This invoice alone: a reply without it is an invoice outside the system, not
            // the invoice typed before.
            takeReplyTable(call.client(), reply, nullptr, QStringLiteral("result"), true);
        }
        const bool found = reply->Active() && !reply->IsEmpty();
        insurerEditors(!found);
        if (!found) {
            put(rec, QStringLiteral("CufeOt"), QVariant());
            openCufe();
            return {};
        }
        if (text(*reply, QStringLiteral("Estado")) != QLatin1String("CE"))
            return QStringLiteral("La Factura de Venta especificada no esta Cerrada");
        for (const char* name : kFromInvoice)
            if (TField* from = reply->FindField(QLatin1String(name)))
                put(rec, QLatin1String(name), from->Value());
        put(rec, QStringLiteral("CufeOt"), text(*reply, QStringLiteral("CUFE")));
        // The period stands for an invoice outside the system: one of the system is named
        // by its key, and the period given for another one before does not go with it.
        for (const char* name : {"FechaIniOt", "FechaFinOt"})
            put(rec, QLatin1String(name), QVariant());
        return {};
    }

    void openCufe()
    {
        TClientDataSet& rec = *tbRegistro();
        invoicing::openCufeDialog(*this, rec, text(rec, QStringLiteral("Soporte")), [this, &rec] {
            if (!text(rec, QStringLiteral("FechaIniOt")).isEmpty())
                insurerEditors(true);
        });
    }

    QString FTipoFactura;
    QString FAlcance;
    Memo* mmCausaAnul = nullptr;
    QPushButton* btCufe = nullptr;
    QString FSoporteTomado;   // the corrected invoice last accepted (null: none)
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesDevl);
