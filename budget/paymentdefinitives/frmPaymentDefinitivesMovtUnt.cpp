#include "budget/paymentdefinitives/frmPaymentDefinitivesMovtUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/common/BudgetHeaderEditor.h"
#include "framework/formfoundation/GridRows.h"
#include "budget/paymentdefinitives/dmPaymentDefinitivesUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QLabel>

TfrmPaymentDefinitivesMovt::TfrmPaymentDefinitivesMovt(QObject* AOwner)
    : BudgetLineEditor(paymentDefinitivesSpec(), paymentDefinitivesSpec().line, makePaymentDefinitivesData, AOwner)
{
    setObjectName(QStringLiteral("frmPaymentDefinitivesMovt"));
    QGridLayout* g = gridPagina();
    QWidget* page = g->parentWidget();
    dbReservaId = new SpinEdit(page, QStringLiteral("dbReservaId"));
    dbReservaId->setMaximum(999999999);
    auto* caption = new QLabel(QStringLiteral("Registro :"), page);
    caption->setBuddy(dbReservaId);
    // The registration the item comes from heads the page, above the branch and the item.
    openGridRow(*g, 0);
    g->addWidget(caption, 0, 0);
    g->addWidget(dbReservaId, 0, 1);
    ++nextRow();
    if (QWidget* sucursal = page->findChild<QWidget*>(QStringLiteral("dbCodigoSuc")))
        QWidget::setTabOrder(dbReservaId, sucursal);
}

void TfrmPaymentDefinitivesMovt::CargarDatosForma()
{
    // An existing line keeps the registration of its item.
    if (operacion() == rcMod)
        dbReservaId->setEnabled(false);
}

void TfrmPaymentDefinitivesMovt::bindEditors()
{
    dbReservaId->setDataBinding(dsRegistro, QStringLiteral("ReservaId"));
    // Another closed registration may be named; nothing is taken from it.
    bindCodeCheck(*dbReservaId,
                  closedDocumentCheck(QStringLiteral("dbReservaId"), QStringLiteral("getReserva"), QStringLiteral("ReservaId"),
                                      QStringLiteral("El número de Registro Presupuestal especificado no es válido"),
                                      QStringLiteral("El número de Registro Presupuestal especificado no esta disponible "
                                                     "en este momento"),
                                      {}),
                  CodeCheckEnv{.conn = dmLocal->svrCont,
                               .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                               .record = table("tbRegistro"),
                               .form = this});
}

QUORLA_REGISTER_FORM(TfrmPaymentDefinitivesMovt);
