// "PQRSF": the request editor of the help desk's board. It creates (0), modifies (1)
// or presents for deletion (2) one request, or records an internal activity of the
// support staff (5, saved as a new request of type 0), on this installation's server or
// on the central support server for a customer site.
#include "admin/supportrequests/SupportChecks.h"
#include "admin/supportrequests/SupportEditorForm.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QPushButton>

namespace {
namespace requestEditor {

// The types every user may raise; the others are the support staff's.
const QList<int> kTiposCliente{1, 2, 5, 7, 8};

const CatalogEditorSpec kEdit{
    .formClass = "TfrmSupportRequestsEdit",
    .caption = "PQRSF",
    .page = " PQRSF ",
    .dataModule = makeSupportRequestsData,
    .keys = {"TicketId"},
    .load = {.method = "getSolicitud", .params = {ctx("TicketId")}, .target = "tbSolicitud"},
    .fields = {{.field = "Asunto", .label = "A&sunto :"},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               {.field = "TipoSolId", .label = "&Tipo PQRSF :", .kind = EditorKind::ImageCombo},
               {.field = "Prioridad", .label = "Prioridad :", .kind = EditorKind::ImageCombo,
                .items = {{"7", "Baja"}, {"5", "Media"}, {"3", "Alta"}, {"1", "Emergencia"}}},
               {.field = "Proyecto", .label = "&Proyecto :"},
               {.field = "CodigoUsr", .label = "Solicitado por :", .kind = EditorKind::Lookup, .lookup = "BuscarUsuario",
                .nameField = "NombreUsr", .upperCase = true},
               {.field = "NombreUsrS", .label = "Solicitado por :"},
               {.field = "NumeroNit", .label = "Cliente :", .kind = EditorKind::Lookup, .lookup = "BuscarTercero",
                .lookupParams = {{"TipoTerc", constant("C")}}, .nameField = "NombreTerc", .upperCase = true},
               {.field = "Producto", .label = "Producto :", .kind = EditorKind::Combo,
                .items = {{"QUORLA ERP", "QUORLA ERP"}, {"QUORLA SALUD", "QUORLA SALUD"}}}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbAsunto", .message = "No se ha especificado el Asunto del PQRSF"},
                 {.objectName = "dbDescripcion", .message = "No se ha especificado la descripción del PQRSF"}},
    .saveMethod = "ActualizarSolicitud",
    .resultName = "Solicitud",
};

class TfrmSupportRequestsEdit : public SupportEditorForm {
public:
    explicit TfrmSupportRequestsEdit(QObject* AOwner = nullptr) : SupportEditorForm(kEdit, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        FTipoSol = getClientDataSet(AParams, QStringLiteral("TipoSol"));
        FOperacionPedida = getRecOperation(AParams);
        SupportEditorForm::doCreateForm(AParams);
    }

protected:
    void afterBuild() override
    {
        SupportEditorForm::afterBuild();
        TdmBase* dm = dmData();
        FUsuarioId = dm->sessionInt(QStringLiteral("UsuarioId"));
        editor(QStringLiteral("dbCodigoUsr"))->setEditorReadOnly(true);
        setFieldShown(QStringLiteral("NombreUsrS"), false);
        if (FSite.remote()) {
            setFieldShown(QStringLiteral("Proyecto"), false);
            setFieldShown(QStringLiteral("CodigoUsr"), false);
            resize(width(), qMax(200, height() - 100));
        }
        FEmpresaAut = dm->getPermiso(kSupportRequestsLibrary, QStringLiteral("CLI"));
        HabilitarCliente(FEmpresaAut);

        // The requester also gives the request the company the user belongs to.
        CodeCheck solicita = supportUserCheck(QStringLiteral("dbCodigoUsr"), QStringLiteral("SolicitaId"));
        solicita.after = [this](TClientDataSet& reply, DataEditor&) {
            if (TField* empresa = reply.FindField(QStringLiteral("NombreEmpr")))
                setField(*tbRegistro(), "NombreEmpr", empresa->Value());
        };
        bindCodeCheck(*editor(QStringLiteral("dbCodigoUsr")), std::move(solicita), codeCheckEnv());
        bindCodeCheck(*editor(QStringLiteral("dbNumeroNit")), supportThirdPartyCheck(QStringLiteral("dbNumeroNit")),
                      codeCheckEnv());

        if (FTipoSol && FTipoSol->Active()) {
            FTipoSol->First();
            CopyClientDataSet(FTipoSol, data()->tbTipoSol, true);
        }
    }

    void onNewRecord(TClientDataSet& ARec) override
    {
        TdmBase* dm = dmData();
        setField(ARec, "TipoSolId", 1);
        setField(ARec, "Prioridad", 7);
        setField(ARec, "SolicitaId", FUsuarioId);
        setField(ARec, "CodigoUsr", dm->sessionText(QStringLiteral("CodigoUsr")));
        setField(ARec, "NombreUsr", dm->sessionText(QStringLiteral("NombreUsr")));
        setField(ARec, "LicenciaNro", FSite.LicenciaId);
        if (FSite.remote())
            setField(ARec, "NombreUsrS", dm->sessionText(QStringLiteral("NombreUsr")));
    }

    void afterLoad() override
    {
        auto* tipo = static_cast<ImageComboBox*>(control(QStringLiteral("dbTipoSolId")));
        tipo->Items().Clear();
        TClientDataSet* tipos = data()->tbTipoSol;
        if (tipos->Active())
            for (tipos->First(); !tipos->Eof(); tipos->Next()) {
                const int id = tipos->FieldByName(QStringLiteral("TipoSolId"))->AsInteger();
                if (FSite.FTalvexUsr || kTiposCliente.contains(id))
                    tipo->Items().Add(tipos->FieldByName(QStringLiteral("NombreTSol"))->AsString(), QString::number(id));
            }
        if (FOperacionPedida == rcMod || FOperacionPedida == rcDel)
            tipo->Items().Insert(0, QStringLiteral("Actividad Interna"), QStringLiteral("0"));
        if (FOperacionPedida == 5)
            CrearRegistroSoporte();
        const QString estado = FormHelpers::fieldText(tbRegistro(), QStringLiteral("Estado"));
        // A closed or closing request is only shown.
        if (estado == QLatin1String("CE") || estado == QLatin1String("SC")) {
            setControlEnabled(tsCaptura(), false);
            btAceptar()->setEnabled(false);
        }
    }

private:
    // An internal activity of the support staff: no type to choose, a requester typed
    // by hand, the customer always open; saved as a new request.
    void CrearRegistroSoporte()
    {
        TClientDataSet* rec = tbRegistro();
        if (!rec->Active())
            rec->CreateDataSet();
        rec->EmptyDataSet();
        rec->Append();
        setField(*rec, "TipoSolId", 0);
        setField(*rec, "Prioridad", 7);
        setField(*rec, "EjecutaId", FUsuarioId);
        rec->Post();
        auto* tipo = static_cast<ImageComboBox*>(control(QStringLiteral("dbTipoSolId")));
        tipo->Items().Insert(0, QStringLiteral("Actividad Interna"), QStringLiteral("0"));
        tipo->setEnabled(false);
        setFieldShown(QStringLiteral("CodigoUsr"), false);
        setFieldShown(QStringLiteral("NombreUsrS"), true);
        HabilitarCliente(true);
        setOperation(rcAdd);
    }

    // The customer may be chosen by the support staff holding the right.
    void HabilitarCliente(bool AEnabled)
    {
        const bool on = AEnabled && FSite.FTalvexUsr;
        for (const char* name : {"dbNumeroNit", "dbNombreTerc"})
            if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name)))
                w->setEnabled(on);
        if (QWidget* label = findChild<QWidget*>(QStringLiteral("lbNumeroNit")))
            label->setEnabled(on);
    }

    TClientDataSet* FTipoSol = nullptr;
    int FUsuarioId = 0;
    int FOperacionPedida = 0;
    bool FEmpresaAut = false;
};

} // namespace requestEditor
} // namespace

using requestEditor::TfrmSupportRequestsEdit;
QUORLA_REGISTER_FORM(TfrmSupportRequestsEdit);
