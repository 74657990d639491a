#include "health/diagnosticresults/frmDiagnosticResultsLabtUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ChangeDetached.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDiagnosticResultsLabt::TfrmDiagnosticResultsLabt(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDiagnosticResultsLabt"));
    setCaption(QStringLiteral("LIS - Laboratorio"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                      QLatin1String(image));
    };
    acConfigurar = action("acConfigurar", "Configurar", "tools");
    acIniciar = action("acIniciar", "Iniciar Lectura", "");
    acDetener = action("acDetener", "Detener Lectura", "");
    acEnviar = action("acEnviar", "Enviar Mensaje", "");

    auto* top = new QHBoxLayout;
    auto* lbEquipo = new QLabel(QStringLiteral("Equipo :"), this);
    cbEquipo = new ImageComboBox(this, QStringLiteral("cbEquipo"));
    cbEquipo->setMinimumWidth(240);
    lbEquipo->setBuddy(cbEquipo);
    top->addWidget(lbEquipo);
    top->addWidget(cbEquipo);
    const auto button = [&](Action* a) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        top->addWidget(b);
        return b;
    };
    button(acConfigurar);
    btIniciar = button(acIniciar);
    btDetener = button(acDetener);
    button(acEnviar);
    top->addStretch(1);
    layout->addLayout(top);
    tbLaboratorio = new ToolBar(this, QStringLiteral("tbLaboratorio"));
    tbLaboratorio->setWindowTitle(QStringLiteral("Laboratorio"));
    layout->addWidget(tbLaboratorio);

    tbRegistros = new TClientDataSet(QStringLiteral("tbRegistros"), this);
    dsRegistros = new TDataSource(QStringLiteral("dsRegistros"), this);
    tvRegistros = new GridView(this, QStringLiteral("tvRegistros"));
    tvRegistros->addColumn(QStringLiteral("tvRegistrosEquipo"), QStringLiteral("Equipo"), QStringLiteral("Equipo"));
    tvRegistros->addColumn(QStringLiteral("tvRegistrosFechaIng"), QStringLiteral("FechaIng"), QStringLiteral("Fecha Hora"));
    tvRegistros->addColumn(QStringLiteral("tvRegistrosOperacion"), QStringLiteral("Operacion"), QStringLiteral("Operación"));
    tvRegistros->addColumn(QStringLiteral("tvRegistrosMensaje"), QStringLiteral("Mensaje"), QStringLiteral("Mensaje"));
    const auto col = [this](const char* name) { return tvRegistros->columnByName(QLatin1String(name)); };
    col("tvRegistrosEquipo")->setWidth(80);
    col("tvRegistrosFechaIng")->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    col("tvRegistrosFechaIng")->Alignment = Qt::AlignCenter;
    col("tvRegistrosFechaIng")->setWidth(130);
    col("tvRegistrosOperacion")->Alignment = Qt::AlignCenter;
    col("tvRegistrosOperacion")->setWidth(80);
    layout->addWidget(tvRegistros, 1);

    const auto rule = [this](Action* a, std::function<bool()> when) {
        a->setUpdateHandler([when = std::move(when)](Action& x) { x.setEnabled(x.hasExecuteHandler() && when()); });
    };
    rule(acConfigurar, [this] { return !FConnected && cbEquipo->ItemIndex() >= 0; });
    rule(acIniciar, [this] { return !FConnected && cbEquipo->ItemIndex() >= 0; });
    rule(acDetener, [this] { return FConnected; });
    rule(acEnviar, [this] { return FConnected; });
    acConfigurar->setExecuteHandler([this](Action&) { acConfigurarExecute(); });
    acIniciar->setExecuteHandler([this](Action&) { acIniciarExecute(); });
    acDetener->setExecuteHandler([this](Action&) { acDetenerExecute(); });
    acEnviar->setExecuteHandler([this](Action&) { acEnviarExecute(); });
    cbEquipo->OnChange = [this] { guarded([this] { cbEquipoPropertiesChange(); }); };
}

TfrmDiagnosticResultsLabt::~TfrmDiagnosticResultsLabt()
{
    cbEquipo->OnChange = nullptr;
    if (tvRegistros)
        tvRegistros->setDataSource(nullptr);
    if (FComPort) {
        FComPort->setReceiver({});
        FComPort->close();
    }
}

void TfrmDiagnosticResultsLabt::setIniParams()
{
    FConnected = false;
    tbRegistros->FieldDefs().Add(QStringLiteral("Equipo"), ftString, 20);
    tbRegistros->FieldDefs().Add(QStringLiteral("FechaIng"), ftDateTime);
    tbRegistros->FieldDefs().Add(QStringLiteral("Operacion"), ftString, 20);
    tbRegistros->FieldDefs().Add(QStringLiteral("Mensaje"), ftMemo);
    tbRegistros->CreateDataSet();
    dsRegistros->SetDataSet(tbRegistros);
    tvRegistros->setDataSource(dsRegistros);
    setGridParams(tvRegistros);
    showRunning();
}

void TfrmDiagnosticResultsLabt::doCreateForm(StringList& AParams)
{
    setIniParams();
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la consola del laboratorio."));
    FormHelpers::setActionImages(dm, *acManager, {});
    if (dm->ilImages)
        cbEquipo->setImages(dm->ilImages);
    AddMenu(tbLaboratorio);
    dmLocal = new TdmDiagnosticResults(this);
    dmLocal->setConexion(*dm);
    setFocusCtl(cbEquipo);
    doUpdateForm(AParams);
}

void TfrmDiagnosticResultsLabt::doUpdateForm(StringList&)
{
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEquiposLab"), QStringLiteral("THospital"));
        call->getDataSet(dmLocal->tbDatos, nullptr, QStringLiteral("result"), true);
    }
    const QVariant chosen = cbEquipo->editValue();
    cbEquipo->Items().Clear();
    TClientDataSet* eq = dmLocal->tbDatos;
    if (eq->Active())
        for (eq->First(); !eq->Eof(); eq->Next())
            cbEquipo->Items().Add(FormHelpers::fieldText(eq, QStringLiteral("NombreLab")),
                                  FormHelpers::fieldText(eq, QStringLiteral("EquipoId")));
    // A refresh keeps the analyzer chosen while the catalogue still has it, without
    // touching its port: an open port goes on listing its traffic under that analyzer.
    const int again = chosen.isValid() ? cbEquipo->Items().indexOfValue(chosen) : -1;
    if (again >= 0) {
        ChangeDetached quiet(*cbEquipo);
        cbEquipo->setItemIndex(again);
    } else {
        cbEquipo->setItemIndex(-1);
    }
    acManager->updateNow();
}

void TfrmDiagnosticResultsLabt::cbEquipoPropertiesChange()
{
    const QVariant id = cbEquipo->editValue();
    TClientDataSet* eq = dmLocal->tbDatos;
    if (!id.isValid() || !eq->Active() || !eq->Locate(QStringLiteral("EquipoId"), id.toString().toLongLong()))
        return;
    if (!FComPort) {
        FComPort = makeSerialPortLink(this);
        FPortObject = new LinkPortObject(*FComPort, FSettings, this);
    }
    // The same port, closed, moved to the chosen analyzer's settings.
    FComPort->close();
    FConnected = false;
    FComPort->setReceiver([this](const QByteArray& chunk) { guarded([&] { RecibirDatosPuerto(chunk); }); });
    FSettings = SerialLinkSettings();
    applyLinkParams(FormHelpers::fieldText(eq, QStringLiteral("Params")), FSettings);
    showRunning();
}

void TfrmDiagnosticResultsLabt::acConfigurarExecute()
{
    // The editor edits the current row: the chosen analyzer's, wherever a refresh of the
    // catalogue left the cursor.
    const QVariant id = cbEquipo->editValue();
    TClientDataSet* eq = dmLocal->tbDatos;
    if (!id.isValid() || !eq->Active() || !eq->Locate(QStringLiteral("EquipoId"), id.toString().toLongLong()))
        throw AppError(QStringLiteral("No se encontró el equipo seleccionado en el catálogo."));
    StringList params;
    params.addObject(QStringLiteral("Port"), FPortObject);
    params.addObject(QStringLiteral("Registro"), dmLocal->tbDatos);
    FormHelpers::showModalForm(*this, kDiagnosticResultsLibrary, QStringLiteral("TfrmDiagnosticResultsPort"), params,
                               [this](StringList& r) {
                                   if (r.count() > 0)
                                       UpdateRecordEdit(dmLocal->tbDatos, r, QStringLiteral("Equipo"), rcMod);
                               });
    acManager->updateNow();
}

void TfrmDiagnosticResultsLabt::acIniciarExecute()
{
    FComPort->open(FSettings);
    FConnected = FComPort->isOpen();
    showRunning();
}

void TfrmDiagnosticResultsLabt::acDetenerExecute()
{
    FComPort->close();
    FConnected = FComPort->isOpen();
    showRunning();
}

void TfrmDiagnosticResultsLabt::showRunning()
{
    // "Detener Lectura" takes the place of "Iniciar Lectura" while the port is open.
    btIniciar->setVisible(!FConnected);
    btDetener->setVisible(FConnected);
    acManager->updateNow();
}

QByteArray TfrmDiagnosticResultsLabt::textoAEnviar(const QString& AEntrada)
{
    if (!AEntrada.startsWith(QLatin1Char('#')))
        return AEntrada.toLatin1();
    const QString numero = AEntrada.mid(1).trimmed();
    bool ok = !numero.isEmpty();
    for (const QChar c : numero)
        ok = ok && c.unicode() < 128 && c.isDigit();
    const int codigo = ok ? numero.toInt(&ok) : -1;
    if (!ok || codigo < 0 || codigo > 255)
        throw AppError(QStringLiteral("'%1' no es un valor entero válido").arg(AEntrada.mid(1)));
    return QByteArray(1, char(codigo));
}

void TfrmDiagnosticResultsLabt::acEnviarExecute()
{
    QString entrada;
    if (!MessageService::instance().inputQuery(QStringLiteral("Mensaje"), QStringLiteral("Mensaje:"), entrada) ||
        entrada.isEmpty())
        return;
    const QByteArray texto = textoAEnviar(entrada);
    if (FComPort && FComPort->isOpen())
        FComPort->write(texto);
    addRow(QStringLiteral("-->"), texto);
}

void TfrmDiagnosticResultsLabt::RecibirDatosPuerto(const QByteArray& AChunk)
{
    addRow(QStringLiteral("<--"), AChunk);
    // The list as it stands, for whoever follows the line from outside; the user's own
    // temporary folder, as the traffic holds patient data.
    tbRegistros->SaveToFile(GetTempDirectory() + QStringLiteral("lectura.txt"));
}

void TfrmDiagnosticResultsLabt::addRow(const QString& AOperacion, const QByteArray& AMensaje)
{
    // Inserted before the current row: without moving, the newest is on top.
    tbRegistros->Insert();
    tbRegistros->FieldByName(QStringLiteral("Equipo"))->SetAsString(cbEquipo->currentText().left(20));
    tbRegistros->FieldByName(QStringLiteral("FechaIng"))->SetAsDateTime(naive::now());
    tbRegistros->FieldByName(QStringLiteral("Operacion"))->SetAsString(AOperacion);
    tbRegistros->FieldByName(QStringLiteral("Mensaje"))->SetAsString(QString::fromLatin1(AMensaje));
    tbRegistros->Post();
}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsLabt);
