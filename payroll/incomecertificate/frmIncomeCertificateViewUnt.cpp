// "Ingresos y Retenciones": the yearly certificate of income and withholdings of one
// employee, of one of his contracts, or of every employee, printed, previewed or mailed
// to each employee as a PDF through the server. The server works the certificate's values
// out; the design depends on the year (the form changed in 2020).
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/PerRecipientMailer.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "payroll/incomecertificate/dmIncomeCertificateUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QMenu>

namespace {

const QString kContrato = QStringLiteral("cbContratoId");
const QString kEmpleado = QStringLiteral("edTerceroId");
const QString kAsunto = QStringLiteral("Certificado de Ingresos y Retenciones");

ImageComboBox* contractBox(ReportLauncherForm& AForm)
{
    return static_cast<ImageComboBox*>(AForm.control(kContrato));
}

// "Contrato :" and its box show only for an employee with more than one contract.
void showContracts(ReportLauncherForm& AForm, bool AShown)
{
    contractBox(AForm)->setVisible(AShown);
    if (QLabel* caption = AForm.findChild<QLabel*>(QStringLiteral("lbContratoIdCap")))
        caption->setVisible(AShown);
}

QString day(TClientDataSet& ARows, const QString& AField)
{
    TField* f = ARows.FindField(AField);
    return f && !f->IsNull() ? f->AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A date "not set" is null or not after the serial epoch.
bool isOpen(TClientDataSet& ARows)
{
    TField* f = ARows.FindField(QStringLiteral("FechaFinal"));
    return !f || f->IsNull() || f->AsDateTime() <= naive::dateTime(naive::epochOfSerials());
}

// The employee's contracts as the box's items: the one chosen before when it is among
// them (the same employee checked again before a run), else the first.
void fillContracts(ReportLauncherForm& AForm, TClientDataSet& AContratos, const QVariant& AChosen)
{
    ImageComboBox* box = contractBox(AForm);
    box->Items().Clear();
    for (AContratos.First(); !AContratos.Eof(); AContratos.Next()) {
        const QString id = AContratos.FieldByName(QStringLiteral("ContratoId"))->AsString();
        QString text = QStringLiteral("Contrato ") + id + QStringLiteral(" DEL ") + day(AContratos, QStringLiteral("FechaIngreso"));
        text += isOpen(AContratos) ? QStringLiteral(" - Vigente ")
                                   : QStringLiteral(" AL ") + day(AContratos, QStringLiteral("FechaFinal"));
        box->Items().Add(text, id);
    }
    AContratos.First();
    const int again = AChosen.isValid() ? box->Items().indexOfValue(AChosen) : -1;
    if (box->Items().Count() > 0)
        box->setItemIndex(again >= 0 ? again : 0);
    showContracts(AForm, AContratos.RecordCount() > 1);
}

ReportField employeeField()
{
    CodeCheck c;
    c.objectName = kEmpleado;
    c.cls = QStringLiteral("TNomina");
    c.method = QStringLiteral("getContratosXNit");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}};
    c.refusals = {{.kind = CodeRefusal::NoRow,
                   .message = QStringLiteral("El Número de Identificación especificado no es válido o no ha tenido "
                                             "contratos de trabajo con la Empresa")}};
    c.tagField = QStringLiteral("TerceroId");
    c.labelField = QStringLiteral("NombreTerc");
    return {.objectName = kEmpleado,
            .kind = ReportFieldKind::Lookup,
            .label = QStringLiteral("Empleado :"),
            .field = QStringLiteral("TerceroId"),
            .lookup = QStringLiteral("BuscarTercero"),
            .lookupParams = {{QStringLiteral("TipoTerc"), constant(QStringLiteral("E"))}},
            .check = c,
            .labelName = QStringLiteral("lbNombreTerc")};
}

// The contract sent: the chosen one of an employee (also the only one, its box hidden),
// none for every employee.
int chosenContract(ReportLauncherForm& AForm)
{
    ImageComboBox* box = contractBox(AForm);
    auto* employee = static_cast<LookupComboBox*>(AForm.control(kEmpleado));
    if (employee->Text().trimmed().isEmpty() || box->ItemIndex() < 0)
        return 0;
    return box->editValue().toInt();
}

int year(ReportLauncherForm& AForm)
{
    return AForm.editor(QStringLiteral("edPerAno"))->editValue().toInt();
}

// The employee's contracts come with his check; a new text hides them until checked.
void afterCreate(ReportLauncherForm& AForm)
{
    // The year before the day the form opens (the module may have been loaded in another year).
    if (DataEditor* ano = AForm.editor(QStringLiteral("edPerAno")))
        ano->setEditValue(naive::today().date().year() - 1);
    showContracts(AForm, false);
    auto* employee = static_cast<LookupComboBox*>(AForm.control(kEmpleado));
    QPointer<ReportLauncherForm> form(&AForm);
    QObject::connect(employee, &QLineEdit::textEdited, &AForm, [form] {
        if (!form)
            return;
        contractBox(*form)->Items().Clear();
        showContracts(*form, false);
    });
    // The contracts the check found fill the box.
    if (DataEditor* e = AForm.editor(kEmpleado)) {
        auto previous = e->OnValidate;
        e->OnValidate = [form, previous](QVariant& value, QString& error, bool& refused) {
            QVariant chosen;
            if (form) {
                ImageComboBox* box = contractBox(*form);
                chosen = box->ItemIndex() >= 0 ? box->editValue() : QVariant();
                box->Items().Clear();
                showContracts(*form, false);
            }
            if (previous)
                previous(value, error, refused);
            if (form && !refused && !value.toString().trimmed().isEmpty())
                fillContracts(*form, *form->tbTrabajo(), chosen);
        };
    }
}

// The certificates of the run, each mailed to its employee with the PDF made in memory;
// a certificate that does not prepare is passed over, an error is listed and the run
// goes on. The list is saved and opened at the end.
void btEMailClick(ReportLauncherForm& AForm)
{
    if (MessageService::instance().messageDlg(
            QStringLiteral("Confirma enviar Certificado de Ingresos y Retenciones por correo Electrónico?"), mtConfirmation,
            mbYesNo)
        != mrYes)
        return;
    AForm.CargarDatosInforme();
    AForm.PrepararInforme();
    TClientDataSet* rows = AForm.tbInforme();
    const int count = rows->Active() ? rows->RecordCount() : 0;
    if (count > 0
        && MessageService::instance().messageDlg(QStringLiteral("Confirma enviar ") + QString::number(count)
                                                     + QStringLiteral(" Certificados de Ingresos y Retenciones por correo "
                                                                      "Electrónico?"),
                                                 mtConfirmation, mbYesNo)
               != mrYes)
        return;
    TClientDataSet* one = AForm.tbTrabajo();
    AForm.dmPrint->dbDatos1->setDataSet(one);
    PerRecipientMailer mailer(AForm.svrCont());
    MailRun run;
    if (count > 0)
        run = mailer.sendEachAlone(*AForm.dmPrint->frInforme, *rows, *one, QStringLiteral("NombreTerc"),
                                   [](TClientDataSet& AOne) {
                                       return MailRecipient{.idParam = QStringLiteral("TerceroId"),
                                                            .id = AOne.FieldByName(QStringLiteral("TerceroId"))->AsInteger(),
                                                            .plantilla = QStringLiteral("INGR_RET"),
                                                            .asunto = kAsunto,
                                                            .documento = &AOne,
                                                            .procesoId = 4};
                                   });
    run.saveLog(QStringLiteral("Certificado de Ingresos y Retenciones procesados: "),
                QStringLiteral("CERTIFICADO DE INGRESOS Y RETENCIONES NO ENVIADOS:"), QStringLiteral("Ingresos y Retenciones"));
}

// "Enviar x Correo Electrónico" in the print menu, before the design action.
void addMailAction(ReportLauncherForm& AForm)
{
    Action* mail = AForm.addOwnAction(QStringLiteral("acEMail"), QStringLiteral("Enviar x Correo Electrónico"),
                                      QStringLiteral("maile"), btEMailClick);
    AForm.pImprimir->insertAction(AForm.acDiseno, mail);
}

const ReportSpec kIngresos{
    .formClass = "TfrmIncomeCertificateView",
    .caption = "Ingresos y Retenciones",
    .title = " Certificado Ingresos y Retenciones",
    .module = "INCOMECERTIFICATE",
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmIncomeCertificate(AOwner); },
    .dates = {.shown = false},
    .fields = {employeeField(),
               {.objectName = "edPerAno", .kind = ReportFieldKind::Number, .label = "Del Año :", .field = "PerAno"},
               {.objectName = "cbContratoId", .kind = ReportFieldKind::Choice, .label = "Contrato :"}},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getRetencionesXEmpleado", .serverClass = "TNomina", .fieldsTemplate = ""},
    .print = {.code = "INCOMECERTIFICATEING2",
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme"),
                            .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Parametro"), .dataset = QStringLiteral("tbParams")}}},
    .printCaption = "Imprimir",
    .focus = "edTerceroId",
    .afterCreate =
        [](ReportLauncherForm& f) {
            afterCreate(f);
            addMailAction(f);
        },
    .fillParams = [](ReportLauncherForm& f, TClientDataSet& p) { p.FieldByName(QStringLiteral("ContratoId"))->SetAsInteger(chosenContract(f)); },
    .printCode =
        [](ReportLauncherForm& f) {
            return year(f) >= 2020 ? QStringLiteral("INCOMECERTIFICATEING2") : QStringLiteral("INCOMECERTIFICATEINGR");
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kIngresos);

} // namespace
