#include "health/patientstatement/frmPatientStatementSolMUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/patientstatement/dmPatientStatementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <limits>

using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

TfrmPatientStatementSolM::TfrmPatientStatementSolM(QObject* AOwner)
    : PharmacyRequestForm(QStringLiteral("frmPatientStatementSolM"), QStringLiteral(" Solicitud de Materiales "), AOwner)
{
    tbSolicitudFld->FieldDefs().Add(QStringLiteral("CantidadReq"), ftInteger);
    tbSolicitudFld->CreateDataSet();

    auto* entry = new QGridLayout;
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    dbCodigoProc = new LookupComboBox(this, QStringLiteral("dbCodigoProc"));
    dbCodigoProc->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreProc = label("lbNombreProc");
    dbCantidad = new CalcEdit(this, QStringLiteral("dbCantidad"));
    // Requests go in whole units: the line keeps an integer quantity.
    dbCantidad->setDecimals(0);
    dbCantidad->setValue(0);
    lbUnidad = label("lbUnidad");
    ttSaldo = label("ttSaldo");
    ttSaldo->setText(QStringLiteral("Saldo Bodega :"));
    lbSaldo = label("lbSaldo");
    btAgregar = new QPushButton(QStringLiteral("Agregar a la Solicitud"), this);
    btAgregar->setObjectName(QStringLiteral("btAgregar"));
    entry->addWidget(new QLabel(QStringLiteral("Material :"), this), 0, 0);
    entry->addWidget(dbCodigoProc, 0, 1);
    entry->addWidget(lbNombreProc, 0, 2, 1, 3);
    entry->addWidget(new QLabel(QStringLiteral("Cantidad :"), this), 1, 0);
    entry->addWidget(dbCantidad, 1, 1);
    entry->addWidget(lbUnidad, 1, 2);
    entry->addWidget(ttSaldo, 1, 3);
    entry->addWidget(lbSaldo, 1, 4);
    entry->addWidget(btAgregar, 2, 1);
    FPage->addLayout(entry);
    tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
    tvDetalle->addColumn(QStringLiteral("tvDetalleCodigoProd"), QStringLiteral("CodigoProd"), QString::fromUtf8("Código"));
    tvDetalle->addColumn(QStringLiteral("tvDetalleNombreProd"), QStringLiteral("NombreProd"), QStringLiteral("Nombre del Material"));
    tvDetalle->addColumn(QStringLiteral("tvDetalleCantidadReq"), QStringLiteral("CantidadReq"), QStringLiteral("Cantidad"))
        ->DisplayFormat = QStringLiteral("#,0.00;-#,0.00");
    FPage->addWidget(tvDetalle, 1);
    setLinesGrid(tvDetalle);
    showBalance(false);

    connect(btAgregar, &QPushButton::clicked, this, [this] { guarded([this] { btAgregarClick(); }); });
    dbCodigoProc->OnValidate = [this](QVariant& value, QString& error, bool& failed) {
        error = dbCodigoProcPropertiesValidate(value.toString());
        failed = !error.isEmpty();
    };
    markCodeBox(*dbCodigoProc);
    // A line goes with the Delete key, unasked: it is only a line of the draft.
    tvDetalle->OnKeyPress = [this](QKeyEvent* key) {
        TClientDataSet* lines = dmLocal ? dmLocal->tbDetalle : nullptr;
        if (key->key() == Qt::Key_Delete && lines && lines->Active() && !lines->IsEmpty() && !tvDetalle->activeEditor()) {
            lines->Delete();
            key->accept();
        }
    };
}

TfrmPatientStatementSolM::~TfrmPatientStatementSolM()
{
    dbCodigoProc->OnValidate = nullptr;
}

void TfrmPatientStatementSolM::showBalance(bool AVisible)
{
    ttSaldo->setVisible(AVisible);
    lbSaldo->setVisible(AVisible);
}

void TfrmPatientStatementSolM::doCreateForm(StringList& AParams)
{
    lbNombreProc->clear();
    lbUnidad->clear();
    openSession(AParams, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->BuscarProcedimiento(dbCodigoProc, 0);
    setGridParams(tvDetalle);
    for (int i = 0; i < tvDetalle->ColumnCount(); ++i) {
        GridColumn* c = tvDetalle->Columns(i);
        const bool entry = c->FieldName() == QLatin1String("CantidadReq");
        c->Options.Editing = entry;
        c->Options.Filtering = false;
    }
    TClientDataSet* lines = dmLocal->tbDetalle;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAdminPlanManejoProc"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("TipoOrden"), QStringLiteral("#"));
        call->getDataSet(lines, tbSolicitudFld, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbIngreso, nullptr, QStringLiteral("Ingreso"), false);
        call->getDataSet(dmLocal->tbBodegas, nullptr, QStringLiteral("Bodegas"), false);
    }
    CargarBodegas();
    dsDetalle->SetDataSet(lines);
    tvDetalle->setDataSource(dsDetalle);
    FFindHosp->setActive(true);
    setFocusCtl(dbCodigoProc);
}

QString TfrmPatientStatementSolM::dbCodigoProcPropertiesValidate(const QString& ACodigo)
{
    dbCodigoProc->setTag(0);
    lbNombreProc->clear();
    lbUnidad->clear();
    showBalance(false);
    if (ACodigo.trimmed().isEmpty())
        return {};
    TClientDataSet* balance = dmLocal->tbBalance;
    try {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoXCodigoBal"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("CodigoProd"), ACodigo);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        // This code's product alone: a reply without it refuses the code instead of
        // requesting the product of the code typed before under it.
        takeReplyTable(call.client(), balance, nullptr, QStringLiteral("result"), true);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    if (!balance->Active() || balance->IsEmpty())
        return QString::fromUtf8("El código de Medicamento/Procedimiento especificado no fue encontrado");
    if (fieldText(balance, QStringLiteral("Estado")) != QLatin1String("AC"))
        return QStringLiteral("El código de Material especificado no esta disponible en este momento");
    if (fieldText(balance, QStringLiteral("TipoRegId")) != QLatin1String("T"))
        return QStringLiteral("El código de especificado no corresponde a un Material");
    dbCodigoProc->setTag(FormHelpers::fieldLargeInt(balance, QStringLiteral("ProductoId")));
    const QString unidad = fieldText(balance, QStringLiteral("UnidadInv"));
    lbUnidad->setText(unidad);
    lbNombreProc->setText(fieldText(balance, QStringLiteral("NombreProd")));
    const Currency saldo = fieldMoney(balance, QStringLiteral("SaldoBod"));
    lbSaldo->setText(FormatFloat(QStringLiteral("#,##0.00"), saldo.toDouble()) + QLatin1Char(' ') + unidad);
    showBalance(saldo > Currency());
    return {};
}

void TfrmPatientStatementSolM::btAgregarClick()
{
    dbCodigoProc->validateEdit();
    if (dbCodigoProc->Text().trimmed().isEmpty() || dbCodigoProc->Tag() == 0)
        RaiseException(dbCodigoProc, QStringLiteral("No se ha especificado un código de material / medicamento a solicitar"));
    const Currency cantidad = dbCantidad->currencyValue();
    if (cantidad <= Currency())
        RaiseException(dbCantidad, QStringLiteral("No se ha especificado la cantidad requerida"));
    // The line keeps whole units: a quantity past what it holds would be stored as another one.
    if (cantidad > Currency::fromInt(std::numeric_limits<int>::max()))
        RaiseException(dbCantidad, QString::fromUtf8("La cantidad especificada no es un valor válido"));
    TClientDataSet* balance = dmLocal->tbBalance;
    if (fieldText(balance, QStringLiteral("ClaseProd")) == QLatin1String("A")
        && fieldMoney(balance, QStringLiteral("SaldoBod")) < cantidad)
        ShowMessage(QStringLiteral("La cantidad del Material / Medicamento especificado no esta disponible en este momento"));
    TClientDataSet* lines = dmLocal->tbDetalle;
    lines->Append();
    lines->FieldByName(QStringLiteral("ProductoId"))->SetAsLargeInt(dbCodigoProc->Tag());
    lines->FieldByName(QStringLiteral("CodigoProd"))->SetAsString(dbCodigoProc->Text());
    lines->FieldByName(QStringLiteral("NombreProd"))->SetAsString(lbNombreProc->text());
    lines->FieldByName(QStringLiteral("UnidadInv"))->SetAsString(lbUnidad->text());
    lines->FieldByName(QStringLiteral("CantidadReq"))->SetAsInteger(int(cantidad.toDouble()));
    lines->Post();
    dbCodigoProc->setText(QString());
    dbCodigoProc->setTag(0);
    dbCantidad->setValue(0);
    lbNombreProc->clear();
    lbUnidad->clear();
    showBalance(false);
    dbCodigoProc->setFocus();
}

void TfrmPatientStatementSolM::ValidarDatosEntrada()
{
    checkQuantities(QStringLiteral("No se ha especificado ningún material / Medicamento para la Solicitud"));
}

QUORLA_REGISTER_FORM(TfrmPatientStatementSolM);
