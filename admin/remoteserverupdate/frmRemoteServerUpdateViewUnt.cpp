#include "admin/remoteserverupdate/frmRemoteServerUpdateViewUnt.h"

#include "admin/remoteserverupdate/PullSpec.h"
#include "admin/remoteserverupdate/PushStep.h"
#include "admin/remoteserverupdate/dmRemoteServerUpdateUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ProgressWindow.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <functional>

QUORLA_REGISTER_FORM(TfrmRemoteServerUpdateView);

namespace {

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel* countLabel(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QProgressBar* progressBar(QWidget* parent, const QString& name)
{
    auto* p = new QProgressBar(parent);
    p->setObjectName(name);
    p->setRange(0, 0);
    p->setTextVisible(false);
    p->hide();
    return p;
}

Memo* logMemo(QWidget* parent, const QString& name)
{
    auto* m = new Memo(parent, name);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->hide();
    return m;
}

QWidget* buttonRow(QWidget* parent, QPushButton* a, QPushButton* b)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addStretch(1);
    h->addWidget(a);
    if (b)
        h->addWidget(b);
    return row;
}

// A run's log: a line at a time, counted, so that an empty first line is a line too.
const char* const kLineas = "lineas";

int lineCount(const Memo& m) { return m.property(kLineas).toInt(); }

void clearLog(Memo& m)
{
    m.clear();
    m.setProperty(kLineas, 0);
    m.show();
}

void addLine(Memo& m, const QString& text)
{
    QTextCursor c(m.document());
    c.movePosition(QTextCursor::End);
    if (lineCount(m) > 0)
        c.insertBlock();
    c.insertText(text);
    m.setProperty(kLineas, lineCount(m) + 1);
}

void dropFirstLine(Memo& m)
{
    QTextCursor c(m.document());
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    m.setProperty(kLineas, lineCount(m) - 1);
}

} // namespace

TfrmRemoteServerUpdateView::TfrmRemoteServerUpdateView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmRemoteServerUpdateView"));
    setCaption(QStringLiteral("Actualización Servidor"));
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("gbDatos"));
    auto* v = new QVBoxLayout(panel);
    pcDatos = new PageControl(panel, QStringLiteral("pcDatos"));
    v->addWidget(pcDatos);
    tsEnviar = pcDatos->addSheet(QStringLiteral("tsEnviar"), QStringLiteral(" Enviar al Servidor "));
    tsRecibir = pcDatos->addSheet(QStringLiteral("tsRecibir"), QStringLiteral(" Recibir desde el Servidor "));
    tsConfig = pcDatos->addSheet(QStringLiteral("tsConfig"), QStringLiteral(" Configuración "));
    tsEspeciales = pcDatos->addSheet(QStringLiteral("tsEspeciales"), QStringLiteral("Especiales"));
    for (auto [sheet, page] : {std::pair{tsEnviar, buildSendPage()}, std::pair{tsRecibir, buildReceivePage()},
                               std::pair{tsConfig, buildSettingsPage()}, std::pair{tsEspeciales, buildSpecialsPage()}}) {
        auto* l = new QVBoxLayout(sheet);
        l->addWidget(page);
    }
    panel->resize(620, 470);
    panel->hide();

    OnCloseQuery = [](TfrmBase& f, bool& CanClose) {
        CanClose = !static_cast<TfrmRemoteServerUpdateView&>(f).Ocupado();
    };
    connect(btConexion, &QPushButton::clicked, this, [this] { guarded([this] { btConexionClick(); }); });
    connect(edVersion, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { edVersionChange(); }); });
    connect(btEnviar, &QPushButton::clicked, this, [this] { guarded([this] { btEnviarClick(); }); });
    connect(btRecibir, &QPushButton::clicked, this, [this] { guarded([this] { btRecibirClick(); }); });
    connect(btIniciar, &QPushButton::clicked, this, [this] { guarded([this] { btIniciarClick(); }); });
    connect(btProcesar, &QPushButton::clicked, this, [this] { guarded([this] { btProcesarClick(); }); });
    for (QPushButton* b : {btCerrarEnv, btCerrarRec})
        connect(b, &QPushButton::clicked, this, [this] { guarded([this] { closeIfIdle(); }); });
}

TfrmRemoteServerUpdateView::~TfrmRemoteServerUpdateView() = default;

QWidget* TfrmRemoteServerUpdateView::buildSendPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    cbSedeId = new ImageComboBox(page, QStringLiteral("cbSedeId"));
    cbPeriodo = new ImageComboBox(page, QStringLiteral("cbPeriodo"));
    form->addRow(QStringLiteral("Sede :"), cbSedeId);
    form->addRow(QStringLiteral("Periodo :"), cbPeriodo);
    v->addLayout(form);

    auto* counts = new QGridLayout;
    lbFacturas = countLabel(page, QStringLiteral("lbFacturas"));
    lbIngresos = countLabel(page, QStringLiteral("lbIngresos"));
    lbRegsRIPS = countLabel(page, QStringLiteral("lbRegsRIPS"));
    lbCitas = countLabel(page, QStringLiteral("lbCitas"));
    lbTratamientos = countLabel(page, QStringLiteral("lbTratamientos"));
    lbFurips = countLabel(page, QStringLiteral("lbFurips"));
    lbNumeroFac = countLabel(page, QStringLiteral("lbNumeroFac"));
    lbTotalFac = countLabel(page, QStringLiteral("lbTotalFac"));
    const QList<std::pair<const char*, QLabel*>> cells{
        {"Facturas de Venta :", lbFacturas}, {"Total Facturas :", lbNumeroFac},   {"Historias Clínicas :", lbIngresos},
        {"Total Facturado :", lbTotalFac},   {"Registros RIPS :", lbRegsRIPS},    {"Agendas :", lbCitas},
        {"Tratamientos :", lbTratamientos},  {"Furips :", lbFurips}};
    for (int i = 0; i < cells.size(); ++i) {
        counts->addWidget(new QLabel(QString::fromUtf8(cells[i].first), page), i / 2, (i % 2) * 2);
        counts->addWidget(cells[i].second, i / 2, (i % 2) * 2 + 1);
    }
    v->addLayout(counts);
    pbEnviar = progressBar(page, QStringLiteral("pbEnviar"));
    v->addWidget(pbEnviar);
    mmLogEnv = logMemo(page, QStringLiteral("mmLogEnv"));
    v->addWidget(mmLogEnv, 1);
    v->addStretch();
    btEnviar = button(page, QStringLiteral("btEnviar"), QStringLiteral("Transmitir al Servidor"));
    btCerrarEnv = button(page, QStringLiteral("btCerrarEnv"), QStringLiteral("Cerrar"));
    v->addWidget(buttonRow(page, btEnviar, btCerrarEnv));
    return page;
}

QWidget* TfrmRemoteServerUpdateView::buildReceivePage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    const auto check = [page, v](const QString& name, const QString& caption, bool enabled) {
        auto* c = new QCheckBox(caption, page);
        c->setObjectName(name);
        c->setEnabled(enabled);
        v->addWidget(c);
        return c;
    };
    chEntidades = check(QStringLiteral("chEntidades"), QStringLiteral("Entidades / IPSs"), true);
    chContratos = check(QStringLiteral("chContratos"), QStringLiteral("Contratos de Salud"), true);
    chProductos = check(QStringLiteral("chProductos"), QStringLiteral("Productos / Servicios"), false);
    chUsuarios = check(QStringLiteral("chUsuarios"), QStringLiteral("Usuarios / Beneficiarios"), false);
    chManuales = check(QStringLiteral("chManuales"), QStringLiteral("Manuales Tarifarios"), false);
    pbRecibir = progressBar(page, QStringLiteral("pbRecibir"));
    v->addWidget(pbRecibir);
    mmLogRec = logMemo(page, QStringLiteral("mmLogRec"));
    v->addWidget(mmLogRec, 1);
    v->addStretch();
    btRecibir = button(page, QStringLiteral("btRecibir"), QStringLiteral("Recibir del Servidor"));
    btCerrarRec = button(page, QStringLiteral("btCerrarRec"), QStringLiteral("Cerrar"));
    v->addWidget(buttonRow(page, btRecibir, btCerrarRec));
    return page;
}

QWidget* TfrmRemoteServerUpdateView::buildSettingsPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    edServidor = new TextEdit(page, QStringLiteral("edServidor"));
    edUsuario = new TextEdit(page, QStringLiteral("edUsuario"));
    edPassword = new TextEdit(page, QStringLiteral("edPassword"));
    edPassword->setPasswordChar(true);
    edPuerto = new TextEdit(page, QStringLiteral("edPuerto"));
    edVersion = new ImageComboBox(page, QStringLiteral("edVersion"));
    edVersion->Items().Add(QStringLiteral("Versión 3.0"), 0);
    edVersion->Items().Add(QStringLiteral("Versión 4.0"), 1);
    edVersion->setItemIndex(0);
    edEmpresaId = new TextEdit(page, QStringLiteral("edEmpresaId"));
    lbEmpresaId = new QLabel(QStringLiteral("Empresa Id :"), page);
    lbEmpresaId->setObjectName(QStringLiteral("lbEmpresaId"));
    form->addRow(QStringLiteral("Servidor :"), edServidor);
    form->addRow(QStringLiteral("Usuario :"), edUsuario);
    form->addRow(QStringLiteral("Contraseña :"), edPassword);
    form->addRow(QStringLiteral("Puerto :"), edPuerto);
    form->addRow(QStringLiteral("Versión :"), edVersion);
    form->addRow(lbEmpresaId, edEmpresaId);
    v->addLayout(form);
    v->addStretch();
    btConexion = button(page, QStringLiteral("btConexion"), QStringLiteral("Verificar Conexión"));
    v->addWidget(buttonRow(page, btConexion, nullptr));
    return page;
}

QWidget* TfrmRemoteServerUpdateView::buildSpecialsPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    btIniciar = button(page, QStringLiteral("btIniciar"), QStringLiteral("Inicializar para Actualizar Médico en Facturas"));
    btProcesar = button(page, QStringLiteral("btProcesar"), QStringLiteral("Actualizar Médico en  Facturas de Venta"));
    v->addWidget(btIniciar);
    v->addWidget(btProcesar);
    pbEspecial = progressBar(page, QStringLiteral("pbEspecial"));
    v->addWidget(pbEspecial);
    mmLogEsp = logMemo(page, QStringLiteral("mmLogEsp"));
    v->addWidget(mmLogEsp, 1);
    v->addStretch();
    return page;
}

void TfrmRemoteServerUpdateView::doCreateForm(StringList&)
{
    dmLocal = new TdmRemoteServerUpdate(this);
    FOcupado = false;
    pbEnviar->hide();
    pcDatos->setActivePage(tsEnviar);

    TdmBase& session = *dmData();
    dmLocal->setConexion(session);
    svrCont = dmLocal->svrCont;
    tsEspeciales->setTabVisible(session.getPermiso(kRemoteServerUpdateBpl, QStringLiteral("ESP")));
    svrRemt = new TTCPClient(this, QStringLiteral("svrRemt"));
    svrRemt->setObjectName(QStringLiteral("svrRemt"));
    tbSesion = new TClientDataSet(this);
    tbSesion->setObjectName(QStringLiteral("tbSesion"));

    RemoteSettings settings;
    {
        TTCPClientCall call(*svrCont, QStringLiteral("getRemoteParams"), kRemoteClass);
        settings = RemoteSettings::parse(call->getValueStr(QString(), true));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("Sedes"), false, true);
    }
    edServidor->setText(settings.Server);
    edPuerto->setText(settings.TCPPort);
    edEmpresaId->setText(settings.EmpresaId);
    edUsuario->setText(settings.UserId);
    edPassword->setText(settings.PassId);
    edVersion->setItemIndex(settings.Version == 1 ? 1 : 0);

    {
        const QSignalBlocker quiet(cbSedeId);
        TClientDataSet& sedes = *dmLocal->tbTrabajo;
        if (sedes.Active())
            for (sedes.First(); !sedes.Eof(); sedes.Next())
                cbSedeId->Items().Add(sedes.FieldByName(QStringLiteral("NombreSede"))->AsString(),
                                      qlonglong(sedes.FieldByName(QStringLiteral("SedeId"))->AsLargeInt()));
        cbSedeId->setCurrentIndex(-1);
    }
    const QDate today = Clock::instance().now().date();
    FPeriodos = RemoteLink::periodChoices(today);
    {
        const QSignalBlocker quiet(cbPeriodo);
        for (const RemoteLink::Month& m : FPeriodos)
            cbPeriodo->Items().Add(m.text, m.first.toString(Qt::ISODate));
        cbPeriodo->setCurrentIndex(-1);
    }
    connect(cbPeriodo, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { cbPeriodoPropertiesChange(); }); });
    connect(cbSedeId, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { cbPeriodoPropertiesChange(); }); });
    cbPeriodo->setItemIndex(RemoteLink::preselectedPeriod(today));

    if (auto* panel = findChild<QGroupBox*>(QStringLiteral("gbDatos")))
        ShowLikeForm(panel);
}

void TfrmRemoteServerUpdateView::doDestroyFrm(StringList&)
{
    delete svrRemt;
    svrRemt = nullptr;
}

void TfrmRemoteServerUpdateView::closeIfIdle()
{
    if (!FOcupado)
        Close();
}

void TfrmRemoteServerUpdateView::edVersionChange()
{
    const bool v4 = edVersion->currentIndex() == 1;
    lbEmpresaId->setVisible(v4);
    edEmpresaId->setVisible(v4);
}

void TfrmRemoteServerUpdateView::btConexionClick() { Conectar(true); }

void TfrmRemoteServerUpdateView::Conectar(bool AMensaje)
{
    const auto closeBoth = [this] {
        svrRemt->CloseConexion(false);
        svrCont->CloseConexion(false);
    };
    struct Finally {
        std::function<void()> fn;
        ~Finally() { fn(); }
    } finally{closeBoth};

    const bool v4 = edVersion->currentIndex() == 1;
    RemoteSettings settings;
    settings.Server = edServidor->text().trimmed();
    settings.TCPPort = edPuerto->text().trimmed();
    settings.UserId = edUsuario->text();
    settings.PassId = edPassword->text();
    settings.EmpresaId = edEmpresaId->text();
    settings.Version = v4 ? 1 : 0;

    svrRemt->CloseConexion(true);
    // Without an address the connection would fall back on the program's own server and
    // hand it the central sign-in.
    if (settings.Server.isEmpty())
        throw AppError(QStringLiteral("No se ha especificado el Servidor central"));
    svrRemt->svrParams().setValue(QStringLiteral("Server"), settings.Server);
    svrRemt->svrParams().setValue(QStringLiteral("TCPPort"), QString::number(RemoteLink::port(settings.TCPPort)));
    svrRemt->setSessionId(QString());

    // Signed in first, stored after: a mistyped setting never replaces a working link.
    {
        TTCPClientCall call(*svrRemt, v4 ? QStringLiteral("login4") : QStringLiteral("login"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("userId"), settings.UserId);
        call->AddParam(QStringLiteral("passWd"), settings.PassId);
        call->AddParam(QStringLiteral("PCName"), GetPCName());
        call->AddParam(QStringLiteral("Origen"), v4 ? QStringLiteral("4") : QStringLiteral("3"));
        call->AddParam(QStringLiteral("EmpresaId"), settings.EmpresaId);
        // A reply without the session leaves none: never the session of a sign-in before,
        // made with other settings or as another user.
        takeReplyTable(call.client(), tbSesion);
    }
    TField* sid = tbSesion->Active() && !tbSesion->IsEmpty() ? tbSesion->FindField(QStringLiteral("SessionId")) : nullptr;
    svrRemt->setSessionId(sid ? sid->AsString() : QString());
    // A reply without the session signed nobody in: no success is told, no run goes on
    // without it and the settings that worked before stay stored.
    if (svrRemt->SessionId().isEmpty())
        throw AppError(QStringLiteral("El servidor central no devolvió la sesión: la conexión no se ha establecido"));
    {
        TTCPClientCall call(*svrCont, QStringLiteral("setRemoteParams"), kRemoteClass);
        call->AddParam(QStringLiteral("svrConn"), settings.text());
        call->ExecuteUpdate();
    }
    if (AMensaje)
        ShowMessage(QStringLiteral("La conexión se ha establecido satisfactoriamente"));
}

void TfrmRemoteServerUpdateView::cbPeriodoPropertiesChange()
{
    const int p = cbPeriodo->currentIndex();
    if (p < 0 || p >= FPeriodos.size())
        return;
    const QDate ini = FPeriodos[p].first;
    const QVariant sede = cbSedeId->editValue();
    TTCPClientCall call(*svrCont, QStringLiteral("getPendientesSyn"), kRemoteClass);
    call->AddParam(QStringLiteral("SedeId"), int64_t(sede.isValid() ? sede.toLongLong() : 0));
    call->AddParam(QStringLiteral("FechaIni"), QDateTime(ini, QTime(0, 0)));
    call->AddParam(QStringLiteral("FechaFin"), QDateTime(RemoteLink::lastDayOf(ini), QTime(0, 0)));
    call->ExecuteUpdate();
    const auto plain = [&call](const char* name) {
        return QString::number(call->getValueInt(QString::fromLatin1(name), false));
    };
    const auto grouped = [&call](const char* name) {
        return FormatFloat(QStringLiteral("#,##0"), double(call->getValueInt(QString::fromLatin1(name), false)));
    };
    lbFacturas->setText(plain("Facturas"));
    lbIngresos->setText(plain("Ingresos"));
    lbRegsRIPS->setText(plain("RegsRIPS"));
    lbNumeroFac->setText(grouped("NumeroFac"));
    lbCitas->setText(grouped("Citas"));
    lbTratamientos->setText(grouped("Tratamientos"));
    lbFurips->setText(grouped("Furips"));
    const QString total = call->getValueStr(QStringLiteral("TotalFac"), false).trimmed();
    lbTotalFac->setText(FormatCurr(QStringLiteral("#,##0"),
                                   total.isEmpty() ? Currency() : Currency::fromText(total.toStdString())));
}

void TfrmRemoteServerUpdateView::AgregarMensajeLog(const QString& AMensaje) { addLine(*mmLogEnv, AMensaje); }

void TfrmRemoteServerUpdateView::AgregarMensajeRec(const QString& AMensaje)
{
    if (lineCount(*mmLogRec) > 100)
        dropFirstLine(*mmLogRec);
    addLine(*mmLogRec, AMensaje);
}

void TfrmRemoteServerUpdateView::btEnviarClick()
{
    if (FOcupado)
        return;
    if (MessageDlg(QStringLiteral("Actualizar en el servidor central los registros pendientes de transmitir?"),
                   mtConfirmation, mbYesNo, mbNo) != mrYes)
        return;
    const QVariant sede = cbSedeId->editValue();
    if (!sede.isValid())
        throw AppError(QStringLiteral("No se ha seleccionado una Sede"));
    const int p = cbPeriodo->currentIndex();
    if (p < 0 || p >= FPeriodos.size())
        throw AppError(QStringLiteral("No se ha seleccionado un Periodo"));
    FSedeId = int(sede.toLongLong());

    BusyRun busy({.disable = btEnviar,
                  .bar = pbEnviar,
                  .alsoDisable = {btCerrarEnv, cbSedeId, cbPeriodo, btRecibir, btCerrarRec, btConexion, btIniciar, btProcesar},
                  .busy = &FOcupado});
    Conectar(false);
    clearLog(*mmLogEnv);
    PushRun run{.dm = *dmLocal,
                .local = *svrCont,
                .central = *svrRemt,
                .sedeId = FSedeId,
                .fechaIni = FPeriodos[p].first,
                .fechaFin = RemoteLink::lastDayOf(FPeriodos[p].first),
                .log = [this](const QString& line) { AgregarMensajeLog(line); },
                .restart = [&busy](int rows) {
                    busy.setMaximum(rows);
                    busy.setPosition(0);
                },
                .advance = [this, &busy] {
                    busy.step();
                    mmLogEnv->repaint();
                }};
    for (const PushStep& step : pushSteps())
        runPushStep(step, run);
    AgregarMensajeLog(QString());
    AgregarMensajeLog(QStringLiteral("Se finalizo el proceso de envío al servidor central"));
}

void TfrmRemoteServerUpdateView::btRecibirClick()
{
    if (FOcupado)
        return;
    if (MessageDlg(QStringLiteral("Actualizar parámetros de la Aplicación desde el servidor central?"), mtConfirmation,
                   mbYesNo, mbNo) != mrYes)
        return;
    BusyRun busy({.disable = btRecibir,
                  .bar = pbRecibir,
                  .alsoDisable = {btCerrarRec, chEntidades, chContratos, btEnviar, btCerrarEnv, cbSedeId, cbPeriodo,
                                  btConexion, btIniciar, btProcesar},
                  .busy = &FOcupado});
    Conectar(false);
    clearLog(*mmLogRec);
    PullRun run{.dm = *dmLocal,
                .local = *svrCont,
                .central = *svrRemt,
                .log = [this](const QString& line) { addLine(*mmLogRec, line); },
                .restart = [&busy](int rows) {
                    busy.setMaximum(rows);
                    busy.setPosition(0);
                },
                .advance = [this, &busy] {
                    busy.step();
                    mmLogRec->repaint();
                }};
    if (chEntidades->isChecked())
        runPull(entityPull(), run);
    if (chContratos->isChecked())
        runPull(contractPull(), run);
    AgregarMensajeRec(QString());
    AgregarMensajeRec(QStringLiteral("Se finalizo el proceso de Actualización desde el servidor central"));
}

void TfrmRemoteServerUpdateView::btIniciarClick()
{
    if (FOcupado)
        return;
    {
        TTCPClientCall call(*svrCont, QStringLiteral("InicializarFacturasMedico"), kRemoteClass);
        call->ExecuteUpdate();
    }
    ShowMessage(QStringLiteral("Finalizado"));
}

void TfrmRemoteServerUpdateView::btProcesarClick()
{
    if (FOcupado)
        return;
    BusyRun busy({.disable = btProcesar,
                  .bar = pbEspecial,
                  .alsoDisable = {btIniciar, btEnviar, btCerrarEnv, cbSedeId, cbPeriodo, btRecibir, btCerrarRec, btConexion},
                  .busy = &FOcupado});
    Conectar(false);
    clearLog(*mmLogEsp);
    PushRun run{.dm = *dmLocal,
                .local = *svrCont,
                .central = *svrRemt,
                .log = [this](const QString& line) { addLine(*mmLogEsp, line); },
                .restart = [&busy](int rows) {
                    busy.setMaximum(rows);
                    busy.setPosition(0);
                },
                .advance = [this, &busy] {
                    busy.step();
                    mmLogEsp->repaint();
                }};
    runPushStep(physiciansStep(), run);
}
