#include "payroll/contributionsheet/frmContributionSheetViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportParams.h"
#include "payroll/contributionsheet/dmContributionSheetUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTodosTiposNomina = QStringLiteral("-- Todos los Tipos de Nomina -- ");
const QString kTodasSucursales = QStringLiteral("-- Todas las Sucursales -- ");

// The chosen item's value as an integer; 0 when nothing is chosen or it is not a number.
int sheetRequestValue(const ImageComboBox* c)
{
    return c->editValue().toString().trimmed().toInt();
}

} // namespace

TfrmContributionSheetView::TfrmContributionSheetView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmContributionSheetView"));
    setCaption(QStringLiteral("Planilla PILA"));
    resize(640, 480);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    auto* column = new QVBoxLayout(pnForma);
    pcPlanilla = new PageControl(pnForma, QStringLiteral("pcPlanilla"));
    tsPlanilla = pcPlanilla->addSheet(QStringLiteral("tsPlanilla"), QStringLiteral(" Planilla PILA "));
    column->addWidget(pcPlanilla, 1);

    auto* page = new QVBoxLayout(tsPlanilla);
    lbTitulo = new QLabel(QStringLiteral("Planilla PILA :"), tsPlanilla);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont bold = lbTitulo->font();
    bold.setBold(true);
    lbTitulo->setFont(bold);
    page->addWidget(lbTitulo);
    lbDescripcion = new QLabel(QStringLiteral("Esta utilidad le permite genera el archivo plano con la información de la "
                                              "Planilla Integrada de Liquidación de Aportes PILA para periodo (año - mes) "
                                              "especificado."),
                               tsPlanilla);
    lbDescripcion->setObjectName(QStringLiteral("lbDescripcion"));
    lbDescripcion->setWordWrap(true);
    page->addWidget(lbDescripcion);

    auto* rows = new QFormLayout;
    page->addLayout(rows);
    const auto add = [&](const QString& caption, QWidget* editor) {
        auto* l = new QLabel(caption, tsPlanilla);
        l->setBuddy(editor);
        rows->addRow(l, editor);
    };
    edPerAno = new SpinEdit(tsPlanilla, QStringLiteral("edPerAno"));
    edPerAno->setRange(2010, 2100);
    add(QStringLiteral("PILA para el Año :"), edPerAno);
    cbPerMes = new ImageComboBox(tsPlanilla, QStringLiteral("cbPerMes"));
    const QStringList meses = ReportParams::monthNames();
    for (int m = 0; m < meses.size(); ++m)
        cbPerMes->Items().Add(meses[m], m + 1);
    add(QStringLiteral("Mes :"), cbPerMes);
    dbSucursalId = new ImageComboBox(tsPlanilla, QStringLiteral("dbSucursalId"));
    add(QStringLiteral("Sucursal :"), dbSucursalId);
    dbTipoNomId = new ImageComboBox(tsPlanilla, QStringLiteral("dbTipoNomId"));
    add(QStringLiteral("Tipo de Nómina :"), dbTipoNomId);
    dbTipoEmpleado = new ImageComboBox(tsPlanilla, QStringLiteral("dbTipoEmpleado"));
    add(QStringLiteral("Tipo de Empleados :"), dbTipoEmpleado);
    dbTipoPlanilla = new ImageComboBox(tsPlanilla, QStringLiteral("dbTipoPlanilla"));
    dbTipoPlanilla->Items().Add(QStringLiteral("Planilla Tipo E"), QStringLiteral("E"));
    dbTipoPlanilla->Items().Add(QStringLiteral("Planilla Tipo Y"), QStringLiteral("Y"));
    dbTipoPlanilla->setEditValue(QStringLiteral("E"));
    add(QStringLiteral("Tipo de Planilla :"), dbTipoPlanilla);
    dbResolucion = new ImageComboBox(tsPlanilla, QStringLiteral("dbResolucion"));
    dbResolucion->Items().Add(QStringLiteral("2012 de 2022"), 1);
    dbResolucion->Items().Add(QStringLiteral("2388 de 2016"), 2);
    dbResolucion->setEditValue(1);
    add(QStringLiteral("Resolución :"), dbResolucion);
    page->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("Generar Planilla"), pnForma);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    buttons->addWidget(btAceptar);
    buttons->addWidget(btCerrar);
    column->addLayout(buttons);
    pnForma->resize(520, 400);

    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { btCerrarClick(); }));
}

TfrmContributionSheetView::~TfrmContributionSheetView() = default;

void TfrmContributionSheetView::setIniParams()
{
    if (TdmBase* session = dmData())
        for (ImageComboBox* c : {dbSucursalId, dbTipoNomId, dbTipoEmpleado})
            c->setImages(session->ilImages);
}

void TfrmContributionSheetView::doCreateForm(StringList&)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"Planilla PILA\"."));
    dmLocal = new TdmContributionSheet(this);
    setIniParams();
    dmLocal->setConexion(*session);
    CargarListas();
    periodoAnterior();
    setFocusCtl(edPerAno);
    ShowLikeForm(pnForma);
}

// Payroll types and branches come in one reply; "all" goes first in each list.
void TfrmContributionSheetView::CargarListas()
{
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTiposNominaParams"), QStringLiteral("TNomina"));
        call->getDataSet(trabajo, nullptr, QStringLiteral("result"), true);
        FormHelpers::fillImageCombo(dbTipoNomId, trabajo, QStringLiteral("NombreTNom"), QStringLiteral("TipoNomId"));
        dbTipoNomId->Items().Insert(0, kTodosTiposNomina, QStringLiteral("0"));
        FormHelpers::fillImageCombo(dbTipoEmpleado, dmLocal->tbTipoEmpl, QStringLiteral("NombreTipo"),
                                    QStringLiteral("TipoEmple"));
        // A reply without branches leaves only "all", never the payroll types again.
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("Sucursal"), false);
        FormHelpers::fillImageCombo(dbSucursalId, trabajo, QStringLiteral("NombreSuc"), QStringLiteral("SucursalId"));
        dbSucursalId->Items().Insert(0, kTodasSucursales, QStringLiteral("0"));
    }
    for (ImageComboBox* c : {dbTipoNomId, dbTipoEmpleado, dbSucursalId})
        c->setItemIndex(0);
}

// The month before today: in January, December of the year before.
void TfrmContributionSheetView::periodoAnterior()
{
    const QDate hoy = naive::today().date();
    const QDate anterior = hoy.addMonths(-1);
    edPerAno->setValueByCode(anterior.year());
    cbPerMes->setItemIndex(anterior.month() - 1);
}

StringList TfrmContributionSheetView::parametros() const
{
    StringList params;
    params.add(QStringLiteral("PerAno=") + QString::number(edPerAno->Value()));
    params.add(QStringLiteral("PerMes=") + QString::number(cbPerMes->ItemIndex() + 1));
    params.add(QStringLiteral("TipoNomId=") + QString::number(sheetRequestValue(dbTipoNomId)));
    params.add(QStringLiteral("TipoEmpl=") + QString::number(sheetRequestValue(dbTipoEmpleado)));
    params.add(QStringLiteral("SucursalId=") + QString::number(sheetRequestValue(dbSucursalId)));
    params.add(QStringLiteral("TipoPlanilla=") + dbTipoPlanilla->editValue().toString());
    params.add(QStringLiteral("TipoRes=") + QString::number(sheetRequestValue(dbResolucion)));
    return params;
}

void TfrmContributionSheetView::btAceptarClick()
{
    StringList params = parametros();
    OpenNewForm(kContributionSheetBpl, QStringLiteral("TfrmContributionSheetData"), &params, nullptr, true);
    // The button closes the form when it runs as a dialog.
    if (isShownModally())
        setModalResult(mrCancel);
}

void TfrmContributionSheetView::btCerrarClick()
{
    Close(mrCancel);
}

QUORLA_REGISTER_FORM(TfrmContributionSheetView);
