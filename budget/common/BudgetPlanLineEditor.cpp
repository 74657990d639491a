#include "budget/common/BudgetPlanLineEditor.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/common/CashPlan.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

const QString kAmountFormat = QStringLiteral(",0.00;-,0.00;#");
const char* const kMonths[12] = {"&Enero :", "Febrero :", "Marzo :",      "Abril :",   "Mayo :",      "Junio :",
                                 "Julio :",  "Agosto :",  "Septiembre :", "Octubre :", "Noviembre :", "Diciembre :"};

QString monthField(int AMonth)
{
    return QStringLiteral("ValorPAC%1").arg(AMonth);
}

CalcEdit* amountEditor(QWidget* AParent, const QString& AName)
{
    auto* e = new CalcEdit(AParent, AName);
    e->setDisplayFormat(kAmountFormat);
    return e;
}

} // namespace

BudgetPlanLineEditor::BudgetPlanLineEditor(const BudgetDocSpec& ASpec, DataFactory AMakeData, QObject* AOwner)
    : BudgetLineEditor(ASpec, ASpec.line, AMakeData, AOwner), FSpec(ASpec)
{
    QGridLayout* g = gridPagina();
    int& row = nextRow();
    QWidget* page = g->parentWidget();
    dbDebito = amountEditor(page, QStringLiteral("dbDebito"));
    lbDebito = new QLabel(QStringLiteral("&Incorporación :"), page);
    lbDebito->setObjectName(QStringLiteral("lbDebito"));
    lbDebito->setBuddy(dbDebito);
    g->addWidget(lbDebito, row, 0);
    g->addWidget(dbDebito, row++, 1);
    dbCredito = amountEditor(page, QStringLiteral("dbCredito"));
    lbCredito = new QLabel(QStringLiteral("&Reducción :"), page);
    lbCredito->setObjectName(QStringLiteral("lbCredito"));
    lbCredito->setBuddy(dbCredito);
    g->addWidget(lbCredito, row, 0);
    g->addWidget(dbCredito, row++, 1);
    dbValorPAC = amountEditor(page, QStringLiteral("dbValorPAC"));
    dbValorPAC->setEnabled(false);   // the net amount: always worked out
    lbValorPAC = new QLabel(QStringLiteral("Total P.A.C. :"), page);
    lbValorPAC->setObjectName(QStringLiteral("lbValorPAC"));
    g->addWidget(lbValorPAC, row, 0);
    g->addWidget(dbValorPAC, row++, 1);

    pnMeses = new QWidget(page);
    pnMeses->setObjectName(QStringLiteral("pnMeses"));
    auto* months = new QGridLayout(pnMeses);
    months->setContentsMargins(0, 0, 0, 0);
    months->addWidget(new QLabel(QStringLiteral("P.A.C. :"), pnMeses), 0, 0, 1, 4);
    for (int m = 1; m <= 12; ++m) {
        CalcEdit* e = amountEditor(pnMeses, QStringLiteral("dbValorPAC%1").arg(m));
        auto* l = new QLabel(QString::fromUtf8(kMonths[m - 1]), pnMeses);
        l->setBuddy(e);
        // Two columns: January to June, July to December.
        const int r = 1 + (m - 1) % 6;
        const int c = m <= 6 ? 0 : 2;
        months->addWidget(l, r, c);
        months->addWidget(e, r, c + 1);
        dbMeses[size_t(m - 1)] = e;
    }
    g->addWidget(pnMeses, row++, 0, 1, 3);

    dbDebito->OnExit = [this] {
        if (dbDebito->modifiedSinceEnter())
            dbDebitoExit();
    };
    dbCredito->OnExit = [this] {
        if (dbCredito->modifiedSinceEnter())
            dbCreditoExit();
    };
    for (int m = 1; m <= 12; ++m) {
        CalcEdit* e = dbMeses[size_t(m - 1)];
        e->OnExit = [this, e, m] {
            if (e->modifiedSinceEnter())
                dbValorPACExit(m);
        };
    }
    resize(620, 460);
}

BudgetPlanLineEditor::~BudgetPlanLineEditor() = default;

int BudgetPlanLineEditor::primerMes() const
{
    if (!lineSpec().planFromDocumentMonth)
        return 1;
    TClientDataSet* doc = table("tbDocumento");
    TField* fecha = doc && doc->Active() && !doc->IsEmpty() ? doc->FindField(QStringLiteral("FechaDoc")) : nullptr;
    return fecha && !fecha->IsNull() ? fecha->AsDateTime().date().month() : 1;
}

void BudgetPlanLineEditor::bindEditors()
{
    dbDebito->setDataBinding(dsRegistro, QStringLiteral("Debito"));
    dbCredito->setDataBinding(dsRegistro, QStringLiteral("Credito"));
    dbValorPAC->setDataBinding(dsRegistro, QStringLiteral("ValorPAC"));
    for (int m = 1; m <= 12; ++m)
        dbMeses[size_t(m - 1)]->setDataBinding(dsRegistro, monthField(m));
}

void BudgetPlanLineEditor::CargarDatosForma()
{
    TClientDataSet* reg = table("tbRegistro");
    const TRecOperation op = operacion();
    if (op == rcAdd || op == rcMod) {
        dbCredito->setEnabled(FormHelpers::fieldMoney(reg, QStringLiteral("Debito")) == Currency());
        dbDebito->setEnabled(FormHelpers::fieldMoney(reg, QStringLiteral("Credito")) == Currency());
        // The months gone by when the document was dated take nothing of it.
        const int first = primerMes();
        for (int m = 1; m < first; ++m)
            dbMeses[size_t(m - 1)]->setEditorReadOnly(true);
        if (op == rcMod)
            setFocusCtl(dbDebito->isEnabled() ? dbDebito : dbCredito);
    }
    const QString type = header(FSpec.amountTypeField);
    if (const BudgetAmountWords* words = FSpec.wordsFor(type)) {
        lbDebito->setText(words->debit + QStringLiteral(" :"));
        if (words->credit.isEmpty()) {
            lbCredito->setEnabled(false);
            dbCredito->setEnabled(false);
        } else {
            lbCredito->setText(words->credit + QStringLiteral(" :"));
        }
    }
    // Adjustments of the execution chain keep a plan nobody sees (still worked out and checked).
    const bool hidden = lineSpec().planHiddenTypes.contains(type);
    lbValorPAC->setVisible(!hidden);
    dbValorPAC->setVisible(!hidden);
    pnMeses->setVisible(!hidden);
}

void BudgetPlanLineEditor::editar()
{
    TClientDataSet* reg = table("tbRegistro");
    if (reg->Active() && reg->State() == dsBrowse && !reg->IsEmpty())
        reg->Edit();
}

void BudgetPlanLineEditor::focusIfAble(QWidget* AControl)
{
    // Moved once the focus change that left the editor is over (it would take the focus back).
    QPointer<QWidget> target(AControl);
    QTimer::singleShot(0, this, [target] {
        if (target && target->isEnabled() && target->isVisible())
            target->setFocus();
    });
}

void BudgetPlanLineEditor::GenerarValoresPAC()
{
    TClientDataSet* reg = table("tbRegistro");
    const Currency total = FormHelpers::fieldMoney(reg, QStringLiteral("Debito")) -
                           FormHelpers::fieldMoney(reg, QStringLiteral("Credito"));
    const CashPlan::Months plan = CashPlan::generate(total, primerMes());
    editar();
    reg->FieldByName(QStringLiteral("ValorPAC"))->SetAsCurrency(total);
    for (int m = 1; m <= 12; ++m)
        reg->FieldByName(monthField(m))->SetAsCurrency(plan[size_t(m - 1)]);
}

void BudgetPlanLineEditor::dbDebitoExit()
{
    TClientDataSet* reg = table("tbRegistro");
    if (FormHelpers::fieldMoney(reg, QStringLiteral("Debito")) < Currency()) {
        focusIfAble(dbDebito);
        throw AppError(QStringLiteral("El valor especificado no es un valor válido para el campo Incorporaciones"));
    }
    GenerarValoresPAC();
    const bool credito = FormHelpers::fieldMoney(reg, QStringLiteral("Debito")) == Currency() &&
                         (!FSpec.wordsFor(header(FSpec.amountTypeField)) ||
                          !FSpec.wordsFor(header(FSpec.amountTypeField))->credit.isEmpty());
    dbCredito->setEnabled(credito);
    focusIfAble(credito ? static_cast<QWidget*>(dbCredito) : dbMeses[0]);
}

void BudgetPlanLineEditor::dbCreditoExit()
{
    TClientDataSet* reg = table("tbRegistro");
    if (FormHelpers::fieldMoney(reg, QStringLiteral("Credito")) < Currency()) {
        focusIfAble(dbCredito);
        throw AppError(QStringLiteral("El valor especificado no es un valor válido para el campo Reducciones"));
    }
    GenerarValoresPAC();
    dbDebito->setEnabled(FormHelpers::fieldMoney(reg, QStringLiteral("Credito")) == Currency());
}

void BudgetPlanLineEditor::dbValorPACExit(int AMonth)
{
    TClientDataSet* reg = table("tbRegistro");
    CashPlan::Months plan{};
    for (int m = 1; m <= 12; ++m)
        plan[size_t(m - 1)] = FormHelpers::fieldMoney(reg, monthField(m));
    CashPlan::rebalance(plan, FormHelpers::fieldMoney(reg, QStringLiteral("ValorPAC")), AMonth);
    editar();
    // Only the month that absorbs the change is written.
    const int absorbs = AMonth < 12 ? 12 : 11;
    reg->FieldByName(monthField(absorbs))->SetAsCurrency(plan[size_t(absorbs - 1)]);
}

void BudgetPlanLineEditor::SalidaPendiente()
{
    // Accepted from the keyboard while an amount was being typed: the editor was not left,
    // so what leaving it does (the plan of the new amount, or the month's rebalance)
    // happens first.
    QWidget* focused = QApplication::focusWidget();
    if (focused == dbDebito && dbDebito->modifiedSinceEnter())
        dbDebitoExit();
    else if (focused == dbCredito && dbCredito->modifiedSinceEnter())
        dbCreditoExit();
    else
        for (int m = 1; m <= 12; ++m)
            if (focused == dbMeses[size_t(m - 1)] && dbMeses[size_t(m - 1)]->modifiedSinceEnter())
                dbValorPACExit(m);
    TClientDataSet* reg = table("tbRegistro");
    if (reg->State() != dsBrowse)
        reg->Post();
}

void BudgetPlanLineEditor::VerificarLinea()
{
    // Asked of a deletion too: a line whose net amount is 0 is refused whatever the operation.
    TClientDataSet* reg = table("tbRegistro");
    if (operacion() != rcDel)
        SalidaPendiente();
    VerificarRequerido(dbRubroId, QStringLiteral("No se ha especificado el Rubro Presupuestal"));
    if (operacion() != rcDel) {
        // A negative amount refused on leaving its editor stays typed there; it is not sent.
        if (FormHelpers::fieldMoney(reg, QStringLiteral("Debito")) < Currency()) {
            SetFocusControl(dbDebito);
            throw AppError(QStringLiteral("El valor especificado no es un valor válido para el campo Incorporaciones"));
        }
        if (FormHelpers::fieldMoney(reg, QStringLiteral("Credito")) < Currency()) {
            SetFocusControl(dbCredito);
            throw AppError(QStringLiteral("El valor especificado no es un valor válido para el campo Reducciones"));
        }
    }
    const Currency total = FormHelpers::fieldMoney(reg, QStringLiteral("ValorPAC"));
    if (total == Currency()) {
        if (dbDebito->isEnabled())
            SetFocusControl(dbDebito);
        throw AppError(QStringLiteral("No se ha especificado el valor la modificación (Incorporación o reducción)"));
    }
    Currency months;
    for (int m = 1; m <= 12; ++m)
        months += FormHelpers::fieldMoney(reg, monthField(m));
    if (months != total) {
        if (dbMeses[0]->isEnabled())
            SetFocusControl(dbMeses[0]);
        throw AppError(
            QStringLiteral("El Valor PAC distribuido para cada mas no concuerda con el Valor PAC especificado para el Rubro"));
    }
}
