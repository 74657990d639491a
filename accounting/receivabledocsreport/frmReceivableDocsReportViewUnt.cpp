// "Cartera / Cuentas x Pagar" (TfrmReceivableDocsReportView): the open receivable or
// payable documents with their balances by age, as documents ("N"), summed by third
// party ("S", the menu's TIPOINF=RESUMEN) or by seller ("A", TIPOINF=AGENTE), today or
// at a stored snapshot. Each row takes here its account's name, its document number,
// its days overdue and its amounts as currency.
#include "accounting/receivabledocsreport/dmReceivableDocsReportUnt.h"
#include "accounting/receivablescommon/ReceivableRowMath.h"
#include "accounting/receivablescommon/ReceivablesFields.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

using namespace ReceivablesFields;

CodeCheck healthCheck(const char* AName, const char* AMethod, const char* AParam, const char* ATag, const char* ALabel,
                      const char* AMessage)
{
    CodeCheck c;
    c.objectName = QLatin1String(AName);
    c.cls = QStringLiteral("THospital");
    c.method = QLatin1String(AMethod);
    c.params = {{.src = CodeCheckParam::Text, .name = QLatin1String(AParam)}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QString::fromUtf8(AMessage)}};
    c.tagField = QLatin1String(ATag);
    c.labelField = QLatin1String(ALabel);
    return c;
}

SpecList<ReportField> panel()
{
    const QString noValido = QStringLiteral("El número de Identificación especificado no es válido");
    return {{.objectName = "cbCartera",
             .kind = ReportFieldKind::Choice,
             .label = "Tipo de &Cartera :",
             .field = "Cartera",
             .items = {{"3", "Cuentas por Cobrar"}, {"4", "Cuentas por Pagar"}},
             .initial = "3"},
            {.objectName = "cbCuentaId", .kind = ReportFieldKind::Choice},
            thirdParty("dbTerceroId", "Clien&te / Proveedor :", "TerceroId", "NumeroNit", "NombreTerc", "", noValido),
            thirdParty("dbAgenteId", "Agente / Vendedor :", "AgenteId", "NitAgente", "NombreAgen", "V", noValido),
            documentType("Ti&po de Documento :"),
            {.objectName = "cbEstado",
             .kind = ReportFieldKind::Choice,
             .label = "&Estado Documentos :",
             .field = "Estado",
             .items = {{"TD", "Todos los Documentos"}, {"AC", "Documentos con Saldo"}},
             .initial = "AC"},
            {.objectName = "cbPeriodo", .kind = ReportFieldKind::Choice, .label = "Informe a la &Fecha :", .field = "PeriodoId"},
            {.objectName = "dbEntidadId",
             .kind = ReportFieldKind::Lookup,
             .label = "Entidad :",
             .field = "EntidadId",
             .lookup = "BuscarEntidad",
             .check = healthCheck("dbEntidadId", "getEntidadXCodigo", "CodigoFdo", "FondoId", "NombreFdo",
                                  "El Número de Entidad especificado no es válido"),
             .codeField = "CodigoFdo",
             .nameField = "NombreFdo"},
            {.objectName = "dbContratoId",
             .kind = ReportFieldKind::Lookup,
             .label = "Contrato :",
             .field = "ContratoId",
             .lookup = "BuscarContrato",
             .check = healthCheck("dbContratoId", "getContratoXNumero", "ContratoNro", "ContratoId", "Objeto",
                                  "El contrato especificado no fue encontrado"),
             .codeField = "ContratoNro",
             .labelName = "lbObjeto"}};
}

extern const ReportSpec kCartera;

class TfrmReceivableDocsReportView : public ReportLauncherForm {
public:
    explicit TfrmReceivableDocsReportView(QObject* AOwner = nullptr) : ReportLauncherForm(kCartera, AOwner) {}

    // "N" documents, "S" summary by third party, "A" by seller.
    QString FTipoInfId;
    QRadioButton* rdTodosDocs = nullptr;
    QRadioButton* rgVencidos = nullptr;

    void doCreateForm(StringList& AParams) override
    {
        const QString tipo = AParams.values(QStringLiteral("TIPOINF")).trimmed();
        FTipoInfId = tipo.compare(QLatin1String("RESUMEN"), Qt::CaseInsensitive) == 0  ? QStringLiteral("S")
                     : tipo.compare(QLatin1String("AGENTE"), Qt::CaseInsensitive) == 0 ? QStringLiteral("A")
                                                                                          : QStringLiteral("N");
        ReportLauncherForm::doCreateForm(AParams);
    }

    // The accounts of the kind chosen, "Todas las Cuentas" first.
    void cbCarteraPropertiesChange()
    {
        auto* cuentas = qobject_cast<ImageComboBox*>(control(QStringLiteral("cbCuentaId")));
        const int tipo = editor(QStringLiteral("cbCartera"))->editValue().toInt();
        cuentas->setVisible(tipo != 0);
        if (tipo == 0)
            return;
        TClientDataSet* rows = data().tbCuentas;
        // Only the accounts of this kind: a reply without them offers none of another kind.
        rows->Close();
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getCuentasTipoCuenta"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("TipoCtaId"), QString::number(tipo));
            call->getDataSet(rows, nullptr, QStringLiteral("result"), true);
        }
        cuentas->Items().Clear();
        cuentas->Items().Add(QStringLiteral("Todas las Cuentas"), QString());
        FormHelpers::forEachRow(*rows, [&] {
            cuentas->Items().Add(text(*rows, "CuentaId") + QStringLiteral(" - ") + text(*rows, "NombreCuenta"), text(*rows, "CuentaId"));
        });
        cuentas->setItemIndex(0);
    }

protected:
    void afterCreate() override
    {
        for (const char* name : {"dbContratoId", "dbEntidadId"})
            editor(QLatin1String(name))->setTag(0);
        // Insurers and contracts only for the health providers that budget by them.
        TdmBase* session = dmData();
        const bool salud = session && session->sessionFlag(QStringLiteral("PresuptoOf"));
        for (const char* name : {"dbEntidadId", "dbContratoId"})
            showRow(*this, QLatin1String(name), salud);
        placeBoxes();

        {
            TTCPClientCall call(svrCont(), QStringLiteral("getPeriodosCartera"), QStringLiteral("TContable"));
            call->getDataSet(data().tbPeriodo, nullptr, QStringLiteral("result"), true);
        }
        // Today, then the snapshots, the newest first.
        auto* periodos = qobject_cast<ImageComboBox*>(control(QStringLiteral("cbPeriodo")));
        periodos->Items().Clear();
        periodos->Items().Add(QStringLiteral("Informe al día de hoy"), 0);
        TClientDataSet* fotos = data().tbPeriodo;
        if (fotos->Active() && fotos->FindField(QStringLiteral("FechaPer"))) {
            fotos->SetIndexFieldNames(QStringLiteral("FechaPer"));
            QList<std::pair<QString, int>> items;
            FormHelpers::forEachRow(*fotos, [&] {
                const TField* mod = fotos->FindField(QStringLiteral("FechaMod"));
                const QString foto = mod && !mod->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), mod->AsDateTime()) : QString();
                items.prepend({text(*fotos, "NombrePer") + QStringLiteral(" - (Foto tomada el: ") + foto + QLatin1Char(')'),
                               fotos->FieldByName(QStringLiteral("PeriodoId"))->AsInteger()});
            });
            for (const auto& [description, id] : items)
                periodos->Items().Add(description, id);
        }
        periodos->setItemIndex(0);

        cbCarteraPropertiesChange();
        auto* cartera = qobject_cast<ImageComboBox*>(control(QStringLiteral("cbCartera")));
        connect(cartera, &QComboBox::currentIndexChanged, this, [this](int) { guarded([this] { cbCarteraPropertiesChange(); }); });
    }

    void fillParams(TClientDataSet& AParams) override
    {
        auto* cuentas = qobject_cast<ImageComboBox*>(control(QStringLiteral("cbCuentaId")));
        const int i = cuentas->ItemIndex();
        AParams.FieldByName(QStringLiteral("CuentaId"))
            ->SetAsString(!cuentas->isHidden() && i >= 0 && i < cuentas->Items().Count() ? cuentas->Items()[i].Value : QString());
        AParams.FieldByName(QStringLiteral("Detalle"))->SetAsInteger(rgVencidos->isChecked() ? 1 : 0);
        AParams.FieldByName(QStringLiteral("TipoInfId"))->SetAsString(FTipoInfId);
        // The names the rows take are those of the accounts of the kind sent, never those
        // of another kind read before.
        data().tbCuentas->Close();
        TTCPClientCall call(svrCont(), QStringLiteral("getCuentasTipoCuenta"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoCtaId"), AParams.FieldByName(QStringLiteral("Cartera"))->AsString());
        call->getDataSet(data().tbCuentas, nullptr, QStringLiteral("result"), true);
    }

    void computeRow(TClientDataSet& ARow) override { ActualizarCuenta(ARow); }

    void afterLoad() override
    {
        TClientDataSet* rows = tbInforme();
        if (!rows->Active())
            return;
        const QStringList order = FTipoInfId == QLatin1String("A")   ? QStringList{"NombreAgente", "CuentaId"}
                                  : FTipoInfId == QLatin1String("S") ? QStringList{"NombreTerc", "CuentaId"}
                                                                     : QStringList{"CuentaId", "NombreTerc", "FechaDoc"};
        // A variant whose rows lack a field of its order keeps the others.
        QStringList present;
        for (const QString& f : order)
            if (rows->FindField(f))
                present << f;
        rows->SetIndexFieldNames(present.join(QLatin1Char(';')));
    }

    QString printCode() override { return QStringLiteral("CAREREPORTSCAR") + FTipoInfId; }

    void resultLines(StringList& ALines) override { ALines.add(QStringLiteral("TipoInfId=") + FTipoInfId); }

private:
    TdmReceivableDocsReport& data() const { return *static_cast<TdmReceivableDocsReport*>(dmLocal); }

    // The account list beside its kind; the two radio buttons below the editors.
    void placeBoxes()
    {
        auto* grid = qobject_cast<QGridLayout*>(tsInforme->layout());
        if (!grid)
            return;
        QWidget* cartera = control(QStringLiteral("cbCartera"));
        QWidget* cuentas = control(QStringLiteral("cbCuentaId"));
        int row = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(cartera), &row, &col, &rs, &cs);
        grid->removeWidget(cuentas);
        grid->addWidget(cuentas, row, 2, 1, 2);

        auto* opciones = new QHBoxLayout;
        rdTodosDocs = new QRadioButton(QStringLiteral("Todos los Documentos"), tsInforme);
        rdTodosDocs->setObjectName(QStringLiteral("rdTodosDocs"));
        rdTodosDocs->setChecked(true);
        rgVencidos = new QRadioButton(QStringLiteral("Documentos Vencidos"), tsInforme);
        rgVencidos->setObjectName(QStringLiteral("rgVencidos"));
        opciones->addWidget(rdTodosDocs);
        opciones->addWidget(rgVencidos);
        opciones->addStretch(1);
        const int last = grid->rowCount();
        grid->setRowStretch(last - 1, 0);
        grid->addLayout(opciones, last, 1, 1, 3);
        grid->setRowStretch(last + 1, 1);
    }

    void ActualizarCuenta(TClientDataSet& ARow)
    {
        TClientDataSet* cuentas = data().tbCuentas;
        TField* nombre = ARow.FindField(QStringLiteral("NombreCuenta"));
        const QString cuenta = text(ARow, "CuentaId");
        if (nombre && cuentas->Active() && !cuentas->IsEmpty() && !cuenta.isEmpty()) {
            // The row of the account, or the server's name when the list lacks it.
            if (text(*cuentas, "CuentaId") == cuenta || cuentas->Locate(QStringLiteral("CuentaId"), cuenta))
                nombre->SetAsString(text(*cuentas, "NombreCuenta"));
        }
        const QString tipo = text(ARow, "TipoDocId");
        if (!tipo.isEmpty()) {
            if (TField* numero = ARow.FindField(QStringLiteral("DocumentoNro")))
                numero->SetAsString(tipo + QLatin1Char('-') + text(ARow, "Documento"));
            if (TField* dias = ARow.FindField(QStringLiteral("DiasVenc"))) {
                const TField* vence = ARow.FindField(QStringLiteral("Vencimiento"));
                // A document without a due date has no days overdue.
                const QVariant d = vence && !vence->IsNull() ? ReceivableRowMath::wholeDays(vence->AsDateTime(), naive::now()) : QVariant();
                if (d.isValid())
                    dias->SetAsInteger(d.toInt());
                else
                    dias->Clear();
            }
        }
        for (const auto& [calc, from] : {std::pair{"MovtoDebCalc", "MovtoDeb"}, std::pair{"MovtoCreCalc", "MovtoCre"},
                                         std::pair{"SaldoDocCalc", "SaldoDoc"}}) {
            TField* target = ARow.FindField(QLatin1String(calc));
            const TField* source = ARow.FindField(QLatin1String(from));
            if (target && source)
                target->SetAsCurrency(source->IsNull() ? Currency() : source->AsCurrency());
        }
    }
};

const ReportSpec kCartera{
    .formClass = "TfrmReceivableDocsReportView",
    .caption = "Cartera / Cuentas x Pagar",
    .title = " Cartera / Cuentas x Pagar ",
    .module = "RECEIVABLEDOCSREPORT",
    .dataModule = [](QObject* o) { return new TdmReceivableDocsReport(o); },
    .dates = {.after = "cbPeriodo",
              .fromLabel = "Fecha Inicial :",
              .toLabel = "Fecha Final :",
              .preset = DatePreset::LastWeek,
              .send = DateSend::WhenSet,
              .fromMissing = "",
              .toMissing = ""},
    .fields = panel(),
    .paramsRow = ParamsRow::Fresh,
    .query = {.method = "getDocumentosCarteraImpr", .serverClass = "TContableInf", .fieldsTemplate = "tbDatosFld"},
    // One design per variant: the code ends in N, S or A.
    .print = {.code = "CAREREPORTSCARN"},
    .result = {.formClass = "TfrmReceivableDocsReportData",
               .objects = {{"Informe", "tbInforme"}, {"Empresa", "tbEmpresa"}}},
    .mainButton = MainButton::Print,
    .focus = "cbCartera",
    .runFocus = "edFechaIni"};

} // namespace

QUORLA_REGISTER_FORM(TfrmReceivableDocsReportView);
