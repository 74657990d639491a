// "Importación": the editor of one import (supplier, date, description). New, modify, or
// void with a cause ("Anular Importación?"), which is its own server call. Closed and
// voided imports only show; without "MOD" on "NATIONALIZATIONS.BPL" nothing is saved.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "inventory/nationalizations/dmNationalizationsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kProveedor = QStringLiteral("dbTerceroId");

CodeCheck proveedor()
{
    return {.objectName = kProveedor,
            .cls = QStringLiteral("TInventar"),
            .method = QStringLiteral("getTerceroXNitBod"),
            .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}},
            .refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Número de Identificación especificado no es válido")}},
            .assign = {{"NombreTerc", "NombreTerc"}},
            .tagField = QStringLiteral("TerceroId")};
}

// A new import is open, of today, with no totals yet.
void newImport(CatalogEditorForm&, TClientDataSet& ARecord)
{
    if (TField* f = ARecord.FindField(QStringLiteral("FechaNal")))
        f->SetAsDateTime(naive::today());
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmNationalizationsEdit",
    .caption = "Importación",
    .page = " Importación ",
    .dataModule = makeNationalizationsData,
    .keys = {"NacionalId"},
    .load = {.method = "getNacionalizacionId", .params = {ctx("NacionalId")}, .target = "tbNacionalizacion"},
    .fields = {{.objectName = "dbNacionalId", .field = "NacionalId", .label = "Número :", .kind = EditorKind::Display},
               {.objectName = "dbTerceroId", .field = "NumeroNit", .label = "&Proveedor :", .kind = EditorKind::Lookup,
                .lookup = "BuscarTercero", .lookupParams = {{"TipoTerc", constant("")}}, .nameField = "NombreTerc",
                .upperCase = true},
               {.objectName = "dbFechaNal", .field = "FechaNal", .label = "&Fecha :", .kind = EditorKind::Date},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"Estado", "AC"}, {"TotalFac", 0}, {"TotalGto", 0}, {"TotalNal", 0}},
    .required = {{.objectName = "dbTerceroId", .message = "No se ha especificado la Identificación del Cliente"}},
    .checks = {proveedor()},
    .picks = {{.objectName = "dbTerceroId", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView"}},
    .saveMethod = "ActualizarNacionalizacion",
    .resultName = "Nacional",
    .gate = fixedRule(kNationalizationsBpl, "MOD"),
    .gateDisablesPage = true,
    .onNewRecord = newImport,
};

class TfrmNationalizationsEdit : public CatalogEditorForm {
public:
    explicit TfrmNationalizationsEdit(QObject* AOwner = nullptr) : CatalogEditorForm(kEdit, AOwner) {}

protected:
    // The void panel, below the page and hidden until a void shows it.
    void afterBuild() override
    {
        pnAnular = new QGroupBox(this);
        pnAnular->setObjectName(QStringLiteral("pnAnular"));
        auto* form = new QFormLayout(pnAnular);
        edCausaAnul = new Memo(pnAnular, QStringLiteral("edCausaAnul"));
        edCausaAnul->setMaximumHeight(80);
        form->addRow(QStringLiteral("Causal :"), edCausaAnul);
        if (auto* outer = qobject_cast<QVBoxLayout*>(layout()))
            outer->insertWidget(1, pnAnular);
        pnAnular->hide();
        setFocusCtl(control(kProveedor));
    }

    void CrearRegistroNuevo() override
    {
        CatalogEditorForm::CrearRegistroNuevo();
        shrink();
    }
    void ModificarRegistro() override
    {
        CatalogEditorForm::ModificarRegistro();
        shrink();
    }
    // Void: the page only shows, the cause is asked and "Aceptar" voids.
    void EliminarRegistro() override
    {
        setCaption(QStringLiteral("Anular ") + spec().caption + QLatin1Char('?'));
        tsCaptura()->setEnabled(false);
        pnAnular->show();
        pnAnular->setEnabled(true);
        setFocusCtl(edCausaAnul);
        btAceptar()->disconnect(this);
        connect(btAceptar(), &QPushButton::clicked, this, guardedSlot([this](bool) { GuardarAnulacion(); }));
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TClientDataSet* rec = tbRegistro();
        TField* tercero = rec->Active() ? rec->FindField(QStringLiteral("TerceroId")) : nullptr;
        if (DataEditor* ed = editor(kProveedor))
            ed->setTag(tercero ? tercero->AsInteger() : 0);
        // Closed and voided imports only show.
        TField* estado = rec->Active() ? rec->FindField(QStringLiteral("Estado")) : nullptr;
        if (!estado || estado->AsString() != QLatin1String("AC")) {
            btAceptar()->setEnabled(false);
            tsCaptura()->setEnabled(false);
        }
    }

    // The supplier goes as the id its check kept.
    void beforeSave() override
    {
        TClientDataSet* rec = tbRegistro();
        DataEditor* ed = editor(kProveedor);
        if (!ed || !rec->FindField(QStringLiteral("TerceroId")))
            return;
        if (rec->State() == dsBrowse)
            rec->Edit();
        rec->FieldByName(QStringLiteral("TerceroId"))->SetAsInteger(int(ed->Tag()));
        rec->Post();
    }

private:
    void shrink()
    {
        const int h = pnAnular->sizeHint().height();
        pnAnular->hide();
        resize(width(), qMax(minimumSizeHint().height(), height() - h));
    }

    void GuardarAnulacion()
    {
        if (!btAceptar()->isEnabled())
            return;
        VerificarOnExits();
        if (edCausaAnul->Text().trimmed().isEmpty())
            RaiseException(edCausaAnul, QStringLiteral("No se ha especificado la Causa de la Anulación"));
        TClientDataSet* rec = tbRegistro();
        TField* id = rec->Active() ? rec->FindField(QStringLiteral("NacionalId")) : nullptr;
        {
            TTCPClientCall call(svrCont(), QStringLiteral("AnularNacionalizacion"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("NacionalId"), id ? id->AsInteger() : keyInt(QStringLiteral("NacionalId")));
            call->AddParam(QStringLiteral("CausaAnul"), edCausaAnul->Text());
            call->getDataSet(tbTrabajo(), nullptr, QStringLiteral("result"), true);
        }
        AddResultParam(QStringLiteral("Nacional"), tbTrabajo(), true);
        AddResultParam(QStringLiteral("Operacion"), int(rcDel));
        // Voided: a list that fails to take it says so, and the editor still closes.
        CloseSaved(mrOk);
    }

    QGroupBox* pnAnular = nullptr;
    Memo* edCausaAnul = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmNationalizationsEdit);
