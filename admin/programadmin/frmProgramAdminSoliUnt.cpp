// "Separar Programa": reserves a program for an open support request, which lets a new
// version be made for it; the request is checked as its box is left.
#include "admin/programadmin/RequestCheck.h"
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

namespace {

const CatalogEditorSpec& soliSpec();

class TfrmProgramAdminSoli : public CatalogEditorForm {
public:
    explicit TfrmProgramAdminSoli(QObject* AOwner = nullptr) : CatalogEditorForm(soliSpec(), AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        // The program travels as text; a missing or unreadable one is program 0.
        bool number = false;
        AParams.values(QStringLiteral("ProgramaId")).trimmed().toLongLong(&number);
        if (!number)
            AParams.setValue(QStringLiteral("ProgramaId"), QStringLiteral("0"));
        CatalogEditorForm::doCreateForm(AParams);
    }

protected:
    void afterBuild() override
    {
        bindProgramRequestCheck(*this, {.box = QStringLiteral("dbTicketId"),
                                        .subjectLabel = QStringLiteral("lbAsunto"),
                                        .executorLabel = QStringLiteral("lbNombreEje")});
        setFixedSize(440, 200);
    }
    // The reservation row as it came is kept: nothing is new about it.
    void CrearRegistroNuevo() override {}
    void ModificarRegistro() override {}
    void EliminarRegistro() override {}

    void extraChecks() override
    {
        CatalogEditorForm::extraChecks();
        if (FormHelpers::fieldInt(tbRegistro(), QStringLiteral("TicketId")) == 0)
            RaiseException(control(QStringLiteral("dbTicketId")), QStringLiteral("No se ha especificado el numero de solicitud"));
    }
};

const CatalogEditorSpec kSoli{
    .formClass = "TfrmProgramAdminSoli",
    .caption = "Separar Programa",
    .page = "Solicitud de Soporte",
    .dataModule = makeProgramAdminData,
    .keys = {{"ProgramaId", EditorKey::Str}},
    .load = {.method = "getSolicitudXPrograma", .params = {ctx("ProgramaId")}},
    .fields = {{.objectName = "dbTicketId", .field = "TicketId", .label = "&Solicitud :", .mask = "[0-9]*"},
               {.objectName = "lbAsunto", .label = "Asunto :", .kind = EditorKind::Display},
               {.objectName = "lbNombreEje", .label = "&Responsable :", .kind = EditorKind::Display}},
    .saveMethod = "ActualizarSolicitudXPrograma",
    .saveParams = {{.src = SaveParam::Registro}},
    .resultName = "Programa",
};

const CatalogEditorSpec& soliSpec()
{
    return kSoli;
}

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminSoli);
