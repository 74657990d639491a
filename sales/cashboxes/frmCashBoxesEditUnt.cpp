#include "sales/cashboxes/frmCashBoxesEditUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "sales/cashboxes/dmCashBoxesUnt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box record when the server sends no structure for an empty reply.
const QList<TFieldDef> kCajaFields{
    {QStringLiteral("CajaId"), ftInteger},         {QStringLiteral("FechaApr"), ftDateTime},
    {QStringLiteral("PrefijoId"), ftInteger},      {QStringLiteral("CodigoPre"), ftString, 10},
    {QStringLiteral("CajeroId"), ftInteger},       {QStringLiteral("CodigoUsr"), ftString, 60},
    {QStringLiteral("NombreUsr"), ftString, 120},  {QStringLiteral("PuestoPC"), ftString, 60},
    {QStringLiteral("MontoIni"), ftCurrency},      {QStringLiteral("Descripcion"), ftString, 250},
    {QStringLiteral("Estado"), ftString, 2},
};

void setField(TClientDataSet* ds, const QString& name, const QVariant& value)
{
    if (TField* f = ds->FindField(name))
        f->SetValue(value);
}

} // namespace

TfrmCashBoxesEdit::TfrmCashBoxesEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmCashBoxesEdit"));
    setCaption(QStringLiteral("Abrir/Iniciar Caja"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Datos de la Caja "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(sheet);
    int row = 0;
    const auto label = [&](const QString& text, QWidget* buddy, QWidget* after = nullptr) {
        auto* l = new QLabel(text, sheet);
        l->setBuddy(buddy);
        grid->addWidget(l, row, 0);
        grid->addWidget(buddy, row, 1);
        if (after)
            grid->addWidget(after, row, 2);
        ++row;
        return l;
    };
    dbfechaApr = new DateEdit(sheet, QStringLiteral("dbfechaApr"));
    label(QStringLiteral("Fecha :"), dbfechaApr);
    dbPrefijoId = new LookupComboBox(sheet, QStringLiteral("dbPrefijoId"));
    label(QStringLiteral("&Prefjo :"), dbPrefijoId);
    dbCajeroId = new LookupComboBox(sheet, QStringLiteral("dbCajeroId"));
    dbCajeroId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbCajeroId = new Label(QString(), sheet, QStringLiteral("lbCajeroId"));
    label(QStringLiteral("Responsable :"), dbCajeroId, lbCajeroId);
    dbPuestoPC = new ComboBox(sheet, QStringLiteral("dbPuestoPC"));
    label(QStringLiteral("Puesto (PC) :"), dbPuestoPC);
    dbMontoIni = new CalcEdit(sheet, QStringLiteral("dbMontoIni"));
    dbMontoIni->setDisplayFormat(QStringLiteral("#,##0"));
    label(QStringLiteral("Monto Inicial :"), dbMontoIni);
    dbDescripion = new Memo(sheet, QStringLiteral("dbDescripion"));
    dbDescripion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label(QStringLiteral("Descripción :"), dbDescripion);
    dbSedeId = new LookupComboBox(sheet, QStringLiteral("dbSedeId"));
    lbSedeId = new Label(QString(), sheet, QStringLiteral("lbSedeId"));
    lbSede = label(QStringLiteral("Sede :"), dbSedeId, lbSedeId);
    lbSede->setObjectName(QStringLiteral("lbSede"));
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    resize(520, 340);

    dsCaja = new TDataSource(QStringLiteral("dsCaja"), this);
    // Who opens, where, under which prefix and on which date is never chosen here.
    for (QWidget* w : std::initializer_list<QWidget*>{dbfechaApr, dbPrefijoId, dbCajeroId, dbPuestoPC, dbSedeId})
        w->setEnabled(false);
}

TfrmCashBoxesEdit::~TfrmCashBoxesEdit() = default;

void TfrmCashBoxesEdit::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmCashBoxes(this);
    if (dmData())
        dmLocal->setConexion(*dmData(), true);
    FFindCont = new TFindCont4(this, dmLocal->svrFind);
    FFindCont->BuscarUsuario(dbCajeroId);
    FFindCont->BuscarPrefijo(dbPrefijoId);

    if (AParams.values(QStringLiteral("OPERACION")).compare(QLatin1String("APR"), Qt::CaseInsensitive) == 0)
        IniciarCaja();

    dsCaja->SetDataSet(dmLocal->tbCaja);
    dbfechaApr->setDataBinding(dsCaja, QStringLiteral("FechaApr"));
    dbPrefijoId->setDataBinding(dsCaja, QStringLiteral("CodigoPre"));
    dbCajeroId->setDataBinding(dsCaja, QStringLiteral("CodigoUsr"));
    dbPuestoPC->setDataBinding(dsCaja, QStringLiteral("PuestoPC"));
    dbMontoIni->setDataBinding(dsCaja, QStringLiteral("MontoIni"));
    dbDescripion->setDataBinding(dsCaja, QStringLiteral("Descripcion"));

    const bool salud = cashBoxesProgram(AParams.values(QStringLiteral("MODULO"))) == kCashBoxesHealthProgram;
    if (salud && dmData()) {
        dbSedeId->setTag(dmData()->workPlaceValue(QStringLiteral("SedeId")).toInt());
        if (dbSedeId->Tag() > 0) {
            dbSedeId->setText(dmData()->workPlaceValue(QStringLiteral("CodigoSede")).toString());
            lbSedeId->setText(dmData()->workPlaceValue(QStringLiteral("NombreSede")).toString());
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lbSede, dbSedeId, lbSedeId})
        w->setVisible(salud);

    setFocusCtl(dbMontoIni);
    FFindCont->setActive(true);
}

void TfrmCashBoxesEdit::IniciarCaja()
{
    TdmBase* session = dmData();
    if (!session || !dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    const QString pcName = GetPCName();
    TClientDataSet* caja = dmLocal->tbCaja;
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    QDateTime fechaApr = naive::dateTime(Clock::instance().now().date());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getMiCajaActiva"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("PCName"), pcName);
        call->AddParam(QStringLiteral("PrefijoId"), session->workPlaceValue(QStringLiteral("PrefijoId")).toInt());
        call->getDataSet(caja);
        call->getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), false);
        if (trabajo->Active())
            if (TField* f = trabajo->FindField(QStringLiteral("FechaSys")); f && !f->IsNull())
                fechaApr = naive::dateTime(f->AsDateTime().date());
        call->getDataSet(trabajo, nullptr, QStringLiteral("Usuario"), false);
    }
    if (!caja->Active() || caja->FieldDefs().Count() == 0) {
        caja->Close();
        caja->FieldDefs().Clear();
        for (const TFieldDef& d : kCajaFields)
            caja->FieldDefs().Add(d.Name(), d.DataType(), d.Size());
        caja->CreateDataSet();
    }
    if (caja->IsEmpty()) {
        FOperacion = rcAdd;
        const auto usuario = [trabajo](const char* field) {
            TField* f = trabajo->Active() ? trabajo->FindField(QString::fromLatin1(field)) : nullptr;
            return f ? f->Value() : QVariant();
        };
        caja->Append();
        setField(caja, QStringLiteral("FechaApr"), fechaApr);
        setField(caja, QStringLiteral("PrefijoId"), session->workPlaceValue(QStringLiteral("PrefijoId")).toInt());
        setField(caja, QStringLiteral("CodigoPre"), session->workPlaceValue(QStringLiteral("CodigoPre")).toString());
        setField(caja, QStringLiteral("CajeroId"), usuario("UsuarioId"));
        setField(caja, QStringLiteral("CodigoUsr"), usuario("CodigoUsr"));
        setField(caja, QStringLiteral("NombreUsr"), usuario("NombreUsr"));
        setField(caja, QStringLiteral("PuestoPC"), pcName);
        caja->Post();
    } else {
        FOperacion = rcMod;
        ShowMessage(QStringLiteral("YA se ha iniciado caja para este puesto de Trabajo. Los datos mostrados corresponden a la "
                           "Apertura de la caja y pueden ser Actualizados (Monto Inicial y Descripción)"));
    }
    dmLocal->FormatoCaja();
    TField* cajero = caja->FindField(QStringLiteral("CajeroId"));
    dbCajeroId->setTag(cajero && !cajero->IsNull() ? cajero->AsInteger() : 0);
    TField* nombre = caja->FindField(QStringLiteral("NombreUsr"));
    lbCajeroId->setText(nombre ? nombre->AsString() : QString());
    dbPuestoPC->clear();
    if (TField* puesto = caja->FindField(QStringLiteral("PuestoPC")))
        dbPuestoPC->addItem(puesto->AsString());
}

void TfrmCashBoxesEdit::btAceptarClick()
{
    VerificarOnExits();
    VerificarRequerido(dbfechaApr, QStringLiteral("No se ha especificado la fecha de apertura de la Caja"));
    VerificarRequerido(dbCajeroId, QStringLiteral("No se ha especificado el código del Cajero"));
    VerificarRequerido(dbPuestoPC, QStringLiteral("No se ha especificado el nombre del PC / puesto de trabajo"));
    TClientDataSet* caja = dmLocal->tbCaja;
    if (caja->State() != dsBrowse)
        caja->Post();
    // Empty means nothing in the box; less than nothing cannot be handed to a cashier.
    if (FormHelpers::fieldMoney(caja, QStringLiteral("MontoIni")) < Currency())
        RaiseException(dbMontoIni, QStringLiteral("El monto inicial de la caja no puede ser negativo."));
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarCaja"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Registro"), caja);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        call->getDataSet(dmLocal->tbTrabajo);
    }
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmCashBoxesEdit);
