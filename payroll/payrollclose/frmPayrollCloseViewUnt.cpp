// "Cierre Periodo Nómina": closes the current payroll period (the server starts the next
// one) or reopens a closed one. The server lists which periods may be closed and which
// reopened; after each step both lists are asked again. Closing needs "CON", reopening
// "DES" on "PAYROLLCLOSE.BPL".
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/periods/PeriodCloseForm.h"
#include "payroll/payrollclose/dmPayrollCloseUnt.h"

namespace {

const PeriodCloseDef kClose{
    .formClass = "TfrmPayrollCloseView",
    .caption = "Cierre Periodo Nómina",
    .page = " Cierre Periodo Nómina ",
    .library = kPayrollCloseBpl,
    .dataModule = [](QObject* o) { return new TdmPayrollClose(o); },
    .serverClass = "TNomina",
    .closeMethod = "CerrarPeriodoNomina",
    .openMethod = "AbrirPeriodoNomina",
    .closeText = "Finaliza el periodo actual de Liquidación de nómina e inicia el siguiente periodo. Recuerde generar el "
                 "comprobante contable de todas las planillas liquidadas en el periodo a cerrar.",
    .openText = "Abrir un periodo de nómina permite liquidar nuevamente las planillas de nómina creadas en dicho periodo. "
                "Solo se permite ReAbrir un periodo de Nómina",
    .closePermission = "CON",
    .openPermission = "DES",
    .closeQuestion =
        [](const QString& per) {
            return QStringLiteral("Este proceso cierra el periodo de Nómina ") + per + QStringLiteral(".\rConfirma cerrar el periodo ")
                   + per + QLatin1Char('?');
        },
    .closeDone =
        [](const QString& per) {
            return QStringLiteral("El periodo de nómina ") + per + QStringLiteral(" ha sido Cerrado. ")
                   + QStringLiteral("A partir de este momento NO esta permitido crear o modificar planillas de nómina ")
                   + QStringLiteral("en el periodo ") + per;
        },
    .openQuestion =
        [](const QString& per) {
            return QStringLiteral("Este proceso abre el periodo de Nómina  ") + per + QStringLiteral(".\rConfirma abrir el periodo ")
                   + per + QLatin1Char('?');
        },
    .openDone =
        [](const QString& per) {
            return QStringLiteral("El periodo de Nómina ") + per + QStringLiteral(" ha sido Abierto. ")
                   + QStringLiteral("A partir de este momento esta permitido Crear y liquidar planillas de nómina ")
                   + QStringLiteral("del periodo ") + per;
        },
};

class TfrmPayrollCloseView : public PeriodCloseForm {
public:
    explicit TfrmPayrollCloseView(QObject* AOwner = nullptr) : PeriodCloseForm(kClose, AOwner) {}
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPayrollCloseView);
