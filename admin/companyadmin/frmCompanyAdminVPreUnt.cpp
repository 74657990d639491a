// "Actualizar Valor SAAS": the server raises the monthly value of the subscriptions that
// complete a year in the month of the chosen date (by the consumer price index or the
// minimum wage, as each company is set up). The companies raised are written one per line
// to "Empresas_<n>.txt" of Temp, which is opened; when none was due a message says so.
#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>

namespace {

const QString kEdFechaAumento = QStringLiteral("edFechaLiq");

DateEdit& fechaAumento(ProcessPanel& p)
{
    return *p.choice<DateEdit>(kEdFechaAumento);
}

QString rowText(const TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FindField(QLatin1String(AField));
    return f ? f->AsString() : QString();
}

// One company raised: its id, its name and the server's account of the increase.
QString companyLine(const TClientDataSet& ARow)
{
    return rowText(ARow, "EmpresaId") + QStringLiteral(" - ") + rowText(ARow, "NombreEmpr") + QStringLiteral(":  ")
           + rowText(ARow, "Descripcion");
}

const ProcessSpec kValor{
    .formClass = "TfrmCompanyAdminVPre",
    .caption = "Actualizar Valor SAAS",
    .page = " Actualizar Valor SAAS ",
    .library = QString::fromLatin1(kCompanyAdminLibrary),
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmCompanyAdmin(o); },
    .steps = {{.name = "acAbrirPer",
               .text = "Aumento del valor del servicio SAAS: El proceso toma las suscripciones vigentes que cumplen año de "
                       "suscripción (Fecha de creación) en el mes en que se ejecuta el proceso y realiza el aumento del valor de "
                       "la suscripción por I.P.C. o Salario Mínimo según configuración de la Empresa",
               .button = "&Actualizar Valor SAAS",
               .checks = [](ProcessPanel& p) {
                   FormHelpers::requireValue(&fechaAumento(p), QStringLiteral("No se ha especificado la fecha de aumento"));
               },
               .cls = "TInventar",
               .method = "VerificarServicioSAAS",
               .params = [](ProcessPanel& p, TTCPClient& cn) { cn.AddParam(QStringLiteral("FechaLiq"), fechaAumento(p).Date()); },
               .progressText = {},
               .done =
                   [](ProcessPanel&, TClientDataSet& rows) {
                       return rows.Active() && !rows.IsEmpty()
                                  ? QString()
                                  : QStringLiteral("No se encontró suscripciones pendientes de aplicar aumento para el "
                                                   "periodo especificado");
                   },
               .rowLine = companyLine,
               .rowsFile = "Empresas",
               .reload = false}},
};

class TfrmCompanyAdminVPre : public ProcessPanel {
public:
    explicit TfrmCompanyAdminVPre(QObject* AOwner = nullptr) : ProcessPanel(kValor, AOwner) {}

protected:
    void buildChoices(int, QFormLayout& form) override
    {
        auto* edFecha = new DateEdit(this, kEdFechaAumento);
        edFecha->setDate(naive::today());
        form.addRow(QStringLiteral("Fecha Aumento :"), edFecha);
        setFocusCtl(edFecha);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmCompanyAdminVPre);
