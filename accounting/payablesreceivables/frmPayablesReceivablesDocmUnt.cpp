// The application form of a treasury document.
#include "accounting/payablesreceivables/frmPayablesReceivablesDocmUnt.h"

#include "accounting/payablesreceivables/TreasuryMath.h"
#include "accounting/payablesreceivables/TreasuryVoucher.h"
#include "accounting/payablesreceivables/dmPayablesReceivablesUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kDocmMoney = QStringLiteral("#,##0.00");
const QString kFooter = QStringLiteral(",0.00;-,0.00;#");
const QString kAdicional = QStringLiteral("#,##0.00;(#,##0.00);#");
constexpr qint64 kAdicionalTag = 27;

// The captions of each scope: third party, bank, amount, balance.
struct ScopeTexts {
    const char* alcance;
    const char* tercero;
    const char* banco;
    const char* monto;
    const char* saldo;
};

const ScopeTexts kScopes[] = {
    {"RC", "Recibido de :", "Recibido en :", "Monto Recibido :", "Saldo por Aplicar :"},
    {"CE", "Pagado a :", "Pagado en :", "Monto Pagado :", "Saldo por Aplicar :"},
    {"AP", "Cliente/Proveedor :", "", "", "Diferencia :"},
};

const ScopeTexts& scopeTexts(const QString& alcance)
{
    for (const ScopeTexts& s : kScopes)
        if (alcance == QLatin1String(s.alcance))
            return s;
    return kScopes[0];
}

QString formatMoney(Currency c)
{
    return FormatCurr(kDocmMoney, c);
}

// The grid's rows held while many change at once.
struct UpdatesHeld {
    GridView* grid;
    explicit UpdatesHeld(GridView* g) : grid(g) { grid->BeginUpdate(); }
    ~UpdatesHeld() { grid->EndUpdate(); }
};

} // namespace

TfrmPayablesReceivablesDocm::TfrmPayablesReceivablesDocm(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPayablesReceivablesDocm"));
    setCaption(QStringLiteral("Documento Tesorería"));
    FCuentasCrCxC = new StringListHolder(this);
    FCuentasCrCXP = new StringListHolder(this);
    FCuentasAdCxC = new StringListHolder(this);
    FCuentasAdCXP = new StringListHolder(this);
    buildComponents();
}

TfrmPayablesReceivablesDocm::~TfrmPayablesReceivablesDocm()
{
    // The grids let go of the datasets before the data module goes.
    if (tvCXC)
        tvCXC->setDataSource(nullptr);
    if (tvCxP)
        tvCxP->setDataSource(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmPayablesReceivablesDocm::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acAceptar = FormHelpers::addAction(*acManager, this, QStringLiteral("acAceptar"), QStringLiteral("Finalizar Documento"),
                                       QStringLiteral("save"));
    acAceptar->setShortcut(QKeySequence(Qt::Key_F2));
    acEditar = FormHelpers::addAction(*acManager, this, QStringLiteral("acEditar"),
                                      QStringLiteral("Modificar valor a aplicar"), QStringLiteral("edit"));
    acAceptar->setUpdateHandler([this](Action& a) {
        a.setEnabled(FormHelpers::fieldMoney(dmLocal ? dmLocal->tbDocumento : nullptr, QStringLiteral("SaldoDoc")) >=
                         Currency() &&
                     dmLocal && dmLocal->tbDocumento->Active());
    });
    acAceptar->setExecuteHandler([this](Action&) { acAceptarExecute(); });
    acEditar->setUpdateHandler([this](Action& a) { a.setEnabled(acEditarUpdate()); });
    acEditar->setExecuteHandler([this](Action&) { acEditarExecute(); });

    tbMain = new ToolBar(this, QStringLiteral("tbMain"));
    tbMain->setWindowTitle(QStringLiteral("Menu Principal"));
    tbMain->addActionButton(acAceptar)->setObjectName(QStringLiteral("btAceptar"));
    tbMain->addActionButton(acEditar)->setObjectName(QStringLiteral("btEditar"));
    layout->addWidget(tbMain);

    // The header: third party, description, date; the bank and the amount.
    auto* head = new QWidget(this);
    head->setObjectName(QStringLiteral("pnDocumento"));
    auto* hl = new QHBoxLayout(head);
    auto* left = new QGridLayout;
    const auto label = [](QWidget* parent, const char* name, const QString& text = QString()) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    lbTituloTercero = label(head, "lbTituloTercero", QStringLiteral("Recibido de :"));
    lbTercero = label(head, "lbTercero");
    lbDescripcion = label(head, "lbDescripcion");
    lbDescripcion->setWordWrap(true);
    lbFecha = label(head, "lbFecha");
    left->addWidget(lbTituloTercero, 0, 0);
    left->addWidget(lbTercero, 0, 1);
    left->addWidget(new QLabel(QStringLiteral("Descripción :"), head), 1, 0, Qt::AlignTop);
    left->addWidget(lbDescripcion, 1, 1);
    left->addWidget(new QLabel(QStringLiteral("Fecha :"), head), 2, 0);
    left->addWidget(lbFecha, 2, 1);
    left->setColumnStretch(1, 1);
    hl->addLayout(left, 1);
    pnBanco = new QWidget(head);
    pnBanco->setObjectName(QStringLiteral("pnBanco"));
    auto* bank = new QGridLayout(pnBanco);
    lbTituloBanco = label(pnBanco, "lbTituloBanco", QStringLiteral("Recibido en :"));
    lbBanco = label(pnBanco, "lbBanco");
    lbTituloMontoDoc = label(pnBanco, "lbTituloMontoDoc", QStringLiteral("Monto Recibido :"));
    lbMontoDoc = label(pnBanco, "lbMontoDoc");
    lbMontoDoc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bank->addWidget(lbTituloBanco, 0, 0);
    bank->addWidget(lbBanco, 0, 1);
    bank->addWidget(lbTituloMontoDoc, 1, 0);
    bank->addWidget(lbMontoDoc, 1, 1);
    hl->addWidget(pnBanco);
    layout->addWidget(head);

    pcDocumentos = new PageControl(this, QStringLiteral("pcDocumentos"));
    tsCxC = pcDocumentos->addSheet(QStringLiteral("tsCxC"), QStringLiteral(" Cuentas x Cobrar "));
    tsCxP = pcDocumentos->addSheet(QStringLiteral("tsCxP"), QStringLiteral(" Cuentas x Pagar "));
    layout->addWidget(pcDocumentos, 1);
    tbCxC = new ToolBar(tsCxC, QStringLiteral("tbCxC"));
    tbCxC->setWindowTitle(QStringLiteral("Cuentas X Cobrar"));
    tbCxC->addActionButton(acAceptar);
    tbCxC->addActionButton(acEditar);
    tbCxP = new ToolBar(tsCxP, QStringLiteral("tbCxP"));
    tbCxP->setWindowTitle(QStringLiteral("Cuentas x Pagar"));
    tbCxP->addActionButton(acAceptar);
    tbCxP->addActionButton(acEditar);
    tvCXC = buildGrid(tsCxC, QStringLiteral("tvCXC"), QStringLiteral("MovtoDeb"));
    tvCxP = buildGrid(tsCxP, QStringLiteral("tvCxP"), QStringLiteral("MovtoCre"));
    for (auto [sheet, bar, grid] : {std::tuple{tsCxC, tbCxC, tvCXC}, std::tuple{tsCxP, tbCxP, tvCxP}}) {
        auto* v = new QVBoxLayout(sheet);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        v->addWidget(bar);
        v->addWidget(grid, 1);
    }

    // The summary.
    auto* sum = new QWidget(this);
    sum->setObjectName(QStringLiteral("pnResumen"));
    auto* sl = new QGridLayout(sum);
    const auto pair = [&](int r, int c, const char* title, const char* name) {
        sl->addWidget(new QLabel(QString::fromUtf8(title), sum), r, c);
        QLabel* value = label(sum, name, QStringLiteral("0.00"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sl->addWidget(value, r, c + 1);
        return value;
    };
    lbTotalCxC = pair(0, 0, "Cuentas x Cobrar :", "lbTotalCxC");
    lbOtrosCxC = pair(1, 0, "Otros (CxC) :", "lbOtrosCxC");
    lbTotalCxP = pair(0, 2, "Cuentas x Pagar :", "lbTotalCxP");
    lbOtrosCxP = pair(1, 2, "Otros (CxP) :", "lbOtrosCxP");
    lbTituloMonto = label(sum, "lbTituloMonto", QStringLiteral("Monto Recibido :"));
    sl->addWidget(lbTituloMonto, 0, 4);
    lbMonto = label(sum, "lbMonto", QStringLiteral("0.00"));
    lbMonto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sl->addWidget(lbMonto, 0, 5);
    lbTituloSaldo = label(sum, "lbTituloSaldo", QStringLiteral("Saldo por Aplicar :"));
    sl->addWidget(lbTituloSaldo, 1, 4);
    lbSaldo = label(sum, "lbSaldo", QStringLiteral("0.00"));
    lbSaldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lbSaldo->font();
    bold.setBold(true);
    lbSaldo->setFont(bold);
    sl->addWidget(lbSaldo, 1, 5);
    layout->addWidget(sum);

    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    dsDocsCxC = new TDataSource(QStringLiteral("dsDocsCxC"), this);
    dsDocsCxP = new TDataSource(QStringLiteral("dsDocsCxP"), this);
    OnResize = [this](TfrmBase&) {
        if (auto* h = pnBanco->parentWidget())
            pnBanco->setFixedWidth(int(0.8 * h->width()) / 2);
    };
}

GridView* TfrmPayablesReceivablesDocm::buildGrid(TabSheet* ASheet, const QString& APrefix, const QString& AValorDoc)
{
    auto* grid = new GridView(ASheet, APrefix);
    struct Col {
        const char* name;
        const char* caption;
        bool sum;
    };
    const Col cols[] = {{"Selected", "", false},         {"TipoDocId", "Tipo", false},
                        {"Documento", "Documento", false}, {"SaldoDoc", "Saldo Documento", true},
                        {"ValorApl", "Valor a Aplicar", true}, {"TotalApl", "Neto a Aplicar", true},
                        {"FechaDoc", "Fecha Doc.", false},  {"Vencimiento", "Vencimiento", false},
                        {"ValorDoc", "Valor Documento", false}, {"Descripcion", "Concepto / Detalle", false}};
    for (const Col& c : cols) {
        const QString field = QLatin1String(c.name) == QLatin1String("ValorDoc") ? AValorDoc : QLatin1String(c.name);
        GridColumn* col = grid->addColumn(APrefix + QLatin1String(c.name), field, QString::fromUtf8(c.caption));
        if (c.sum) {
            col->DisplayFormat = kDocmMoney;
            col->FooterSummary = {SummaryKind::Sum, kFooter};
        }
    }
    GridColumn* selected = grid->columnByName(APrefix + QStringLiteral("Selected"));
    selected->Kind = GridCellKind::Check;
    selected->Options.Editing = true;
    selected->Options.Filtering = false;
    grid->columnByName(APrefix + QStringLiteral("Documento"))->FooterSummary = {SummaryKind::Count, QStringLiteral("0")};
    for (const char* date : {"FechaDoc", "Vencimiento"})
        grid->columnByName(APrefix + QLatin1String(date))->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    grid->columnByName(APrefix + QStringLiteral("ValorDoc"))->DisplayFormat = kDocmMoney;
    grid->setFooterVisible(true);
    selected->OnEditValueChanged = [this, grid](GridColumn*) {
        if (TClientDataSet* ds = grid->DataSet())
            ChangeSelected(*ds);
    };
    grid->OnKeyPress = [this, grid](QKeyEvent* k) { gridKeyPress(grid, k); };
    grid->OnCellDblClick = [this](GridColumn*) { acEditar->execute(); };
    return grid;
}

// ---------------------------------------------------------------- opening

void TfrmPayablesReceivablesDocm::setIniParams()
{
    setGridParams(tvCXC);
    setGridParams(tvCxP);
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager);
    if (dm && dm->ilImages)
        for (ToolBar* bar : {tbMain, tbCxC, tbCxP})
            bar->setImages(dm->ilImages);
    for (const char* name : {"Selected", "TipoDocId", "Documento", "SaldoDoc", "ValorApl", "TotalApl", "FechaDoc",
                             "Vencimiento", "ValorDoc", "Descripcion"})
        for (GridView* grid : {tvCXC, tvCxP})
            if (GridColumn* c = grid->columnByName(grid->objectName() + QLatin1String(name)))
                c->Options.Editing = QLatin1String(name) == QLatin1String("Selected");
}

void TfrmPayablesReceivablesDocm::doCreateForm(StringList& AParams)
{
    setIniParams();
    FAlcance = AParams.values(QStringLiteral("ALCANCE")).trimmed();
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el documento de tesorería."));
    dmLocal = new TdmPayablesReceivables(this);
    dmLocal->setConexion(*dm);
    TClientDataSet* documento = getClientDataSet(AParams, QStringLiteral("Documento"));
    if (documento && documento->Active() && !documento->IsEmpty())
        CopyRecordCDS(documento, dmLocal->tbDocumento, true);
    else if (!headerFromLines(AParams))
        throw AppError(QStringLiteral("No se recibió el documento de tesorería a aplicar."));
    FMontoIni = FormHelpers::fieldMoney(dmLocal->tbDocumento, QStringLiteral("MontoDoc"));
    MostrarDatosForma();

    TTCPClient& cn = *dmLocal->svrCont;
    {
        TTCPClientCall call(cn, QStringLiteral("getPlantillaCartera"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), header(QStringLiteral("TipoDocId")));
        call->AddParam(QStringLiteral("PlantillaId"), FormHelpers::fieldInt(dmLocal->tbDocumento, QStringLiteral("PlantillaId")));
        call->getDataSet(dmLocal->tbCuentas, nullptr, QStringLiteral("result"), true);
    }
    // The template says which accounts are applied: without it there is nothing to apply.
    if (!dmLocal->tbCuentas->Active())
        throw AppError(QStringLiteral("El servidor no devolvió la plantilla de cartera del documento."));
    TClientDataSet& cuentas = *dmLocal->tbCuentas;
    for (cuentas.First(); !cuentas.Eof(); cuentas.Next()) {
        const QString tipo = cuentas.FieldByName(QStringLiteral("TipoRegId"))->AsString();
        const bool debito = cuentas.FieldByName(QStringLiteral("Naturaleza"))->AsString() == QLatin1String("D");
        const bool credito = cuentas.FieldByName(QStringLiteral("Naturaleza"))->AsString() == QLatin1String("C");
        const QString cuenta = cuentas.FieldByName(QStringLiteral("CuentaId"))->AsString();
        if (tipo == QLatin1String("C")) {
            if (debito)
                FCuentasCrCxC->list.add(cuenta);
            else if (credito)
                FCuentasCrCXP->list.add(cuenta);
        }
        if (tipo == QLatin1String("A")) {
            const QString line = cuenta + QLatin1Char('=') + cuentas.FieldByName(QStringLiteral("Titulo"))->AsString();
            if (debito)
                FCuentasAdCxC->list.add(line);
            else if (credito)
                FCuentasAdCXP->list.add(line);
        }
    }
    ConfigurarCuentasAdic(FCuentasAdCxC, dmLocal->tbDocsCxCFld, tvCXC, tvCXC->columnByName(QStringLiteral("tvCXCTotalApl")));
    ConfigurarCuentasAdic(FCuentasAdCXP, dmLocal->tbDocsCxPFld, tvCxP, tvCxP->columnByName(QStringLiteral("tvCxPTotalApl")));
    {
        const UpdatesHeld heldCxC(tvCXC);
        const UpdatesHeld heldCxP(tvCxP);
        loadOpenItems(FCuentasCrCxC, dmLocal->tbDocsCxC, dmLocal->tbDocsCxCFld, tvCXC, dsDocsCxC);
        loadOpenItems(FCuentasCrCXP, dmLocal->tbDocsCxP, dmLocal->tbDocsCxPFld, tvCxP, dsDocsCxP);
        VerificarSaldoDocumento();
        dsDocumento->SetDataSet(dmLocal->tbDocumento);
    }
    // The first tab of the scope that has accounts.
    TabSheet* first = FAlcance == QLatin1String("CE") ? tsCxP : tsCxC;
    if (!first->TabVisible())
        first = first == tsCxC ? tsCxP : tsCxC;
    pcDocumentos->setActivePage(first);
    setFocusCtl(first == tsCxC ? tvCXC : tvCxP);
    acManager->updateNow();
}

bool TfrmPayablesReceivablesDocm::headerFromLines(const StringList& AParams)
{
    // A menu entry cannot carry a dataset: its lines name the header's values.
    const QString tipo = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    if (tipo.isEmpty() || AParams.values(QStringLiteral("TerceroId")).trimmed().isEmpty())
        return false;
    TClientDataSet& h = *dmLocal->tbDocumento;
    h.Close();
    h.FieldDefs().Clear();
    const QList<TFieldDef> base{{QStringLiteral("TipoDocId"), ftString, 4},   {QStringLiteral("Documento"), ftLargeint},
                                {QStringLiteral("Alcance"), ftString, 2},     {QStringLiteral("TerceroId"), ftInteger},
                                {QStringLiteral("NumeroNit"), ftString, 20},  {QStringLiteral("NombreTerc"), ftString, 120},
                                {QStringLiteral("Descripcion"), ftString, 250}, {QStringLiteral("FechaDoc"), ftDateTime}};
    for (const TFieldDef& d : base)
        h.FieldDefs().Add(d.Name(), d.DataType(), d.Size());
    const TFieldDefs& client = dmLocal->tbDocumentoFld->FieldDefs();
    for (int i = 0; i < client.Count(); ++i)
        h.FieldDefs().Add(client[i].Name(), client[i].DataType(), client[i].Size());
    h.CreateDataSet();
    h.Append();
    for (int i = 0; i < h.FieldCount(); ++i) {
        TField* f = h.Fields(i);
        const QString text = AParams.values(f->FieldName()).trimmed();
        if (text.isEmpty())
            continue;
        QDateTime date;
        if (f->DataType() == ftDateTime) {
            if (TryStrToDateFmt(text, QStringLiteral("dd/mm/yyyy"), date))
                f->SetAsDateTime(date);
        } else if (f->DataType() == ftCurrency) {
            bool number = false;
            text.toDouble(&number);
            f->SetAsCurrency(number ? Currency::fromText(text.toStdString()) : Currency());
        } else {
            f->SetValue(text);
        }
    }
    h.FieldByName(QStringLiteral("Alcance"))->SetAsString(FAlcance);
    h.Post();
    return true;
}

void TfrmPayablesReceivablesDocm::loadOpenItems(StringListHolder* ACuentas, TClientDataSet* ADataSet,
                                                TClientDataSet* AFld, GridView* AView, TDataSource* ASource)
{
    TabSheet* sheet = AView == tvCXC ? tsCxC : tsCxP;
    sheet->setTabVisible(!ACuentas->list.isEmpty());
    if (ACuentas->list.isEmpty())
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentosCartXTercero"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CuentasId"), ACuentas->list.commaText());
        call->AddParam(QStringLiteral("TerceroId"), FormHelpers::fieldInt(dmLocal->tbDocumento, QStringLiteral("TerceroId")));
        call->getDataSet(ADataSet, AFld, QStringLiteral("result"), true);
    }
    // The open items are what the window applies: a side the reply leaves out cannot be
    // applied, nor left for the balance to take silently.
    if (!ADataSet->Active())
        throw AppError(QStringLiteral("El servidor no devolvió los documentos pendientes del tercero."));
    ADataSet->SetIndexFieldNames(QStringLiteral("Vencimiento"));
    ADataSet->First();
    ADataSet->AfterPost = [this](TClientDataSet&) { VerificarSaldoDocumento(); };
    ASource->SetDataSet(ADataSet);
    AView->setDataSource(ASource);
}

void TfrmPayablesReceivablesDocm::ConfigurarCuentasAdic(StringListHolder* ALista, TClientDataSet* AFld, GridView* AView,
                                                        GridColumn* ANeto)
{
    AFld->Close();
    AFld->FieldDefs().Clear();
    AFld->FieldDefs().Add(QStringLiteral("Selected"), ftString, 1);
    AFld->FieldDefs().Add(QStringLiteral("ValorApl"), ftCurrency);
    AFld->FieldDefs().Add(QStringLiteral("TotalApl"), ftCurrency);
    AView->removeColumnsByTag(kAdicionalTag);
    const StringList& lista = ALista->list;
    for (int i = 0; i < lista.count(); ++i) {
        const QString cuenta = lista.names(i);
        AFld->FieldDefs().Add(QLatin1Char('V') + cuenta, ftCurrency);
        const QVariant tipo = dmLocal->tbCuentas->Lookup(QStringLiteral("CuentaId"), cuenta, QStringLiteral("TipoCtaId"));
        if (tipo.toInt() == 5) {
            AFld->FieldDefs().Add(QLatin1Char('T') + cuenta, ftCurrency);
            AFld->FieldDefs().Add(QLatin1Char('B') + cuenta, ftCurrency);
        }
        GridColumn* col =
            AView->addColumn(AView->objectName() + QLatin1Char('V') + cuenta, QLatin1Char('V') + cuenta, lista.valueFromIndex(i), 120);
        col->Tag = kAdicionalTag;
        col->Options.Filtering = false;
        col->Options.Editing = false;
        col->DisplayFormat = kAdicional;
        col->Alignment = Qt::AlignRight | Qt::AlignVCenter;
        col->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
        col->FooterSummary = {SummaryKind::Sum, kAdicional};
        col->setIndex(ANeto->Index(), false);
    }
    AFld->CreateDataSet();
}

void TfrmPayablesReceivablesDocm::MostrarDatosForma()
{
    const QString tipo = header(QStringLiteral("TipoDocId"));
    const qint64 numero = FormHelpers::fieldLargeInt(dmLocal->tbDocumento, QStringLiteral("Documento"));
    setCaption(numero > 0 ? QStringLiteral("Documento: %1 - %2").arg(tipo).arg(numero)
                          : QStringLiteral("Documento: ") + tipo);
    if (doChangeCaption) {
        StringList none;
        doChangeCaption(this, none);
    }
    lbTercero->setText(header(QStringLiteral("NumeroNit")) + QStringLiteral(" - ") + header(QStringLiteral("NombreTerc")));
    lbDescripcion->setText(header(QStringLiteral("Descripcion")));
    const TField* fecha = dmLocal->tbDocumento->FindField(QStringLiteral("FechaDoc"));
    lbFecha->setText(fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString());
    lbMontoDoc->setText(formatMoney(FMontoIni));
    lbBanco->setText(header(QStringLiteral("NombreCuenta")) + QStringLiteral(" - (") + header(QStringLiteral("CuentaBanco")) +
                     QLatin1Char(')'));
    const ScopeTexts& texts = scopeTexts(FAlcance);
    const bool ap = FAlcance == QLatin1String("AP");
    lbTituloTercero->setText(QString::fromUtf8(texts.tercero));
    lbTituloBanco->setText(QString::fromUtf8(texts.banco));
    lbTituloMontoDoc->setText(QString::fromUtf8(texts.monto));
    lbTituloMonto->setText(QString::fromUtf8(texts.monto));
    lbTituloSaldo->setText(QString::fromUtf8(texts.saldo));
    for (QWidget* w : std::initializer_list<QWidget*>{lbBanco, lbMontoDoc, lbTituloMontoDoc, lbTituloMonto, lbMonto})
        w->setVisible(!ap);
}

// ---------------------------------------------------------------- totals

void TfrmPayablesReceivablesDocm::ChangeSelected(TClientDataSet& ds)
{
    const StringList& adicionales = (&ds == dmLocal->tbDocsCxC ? FCuentasAdCxC : FCuentasAdCXP)->list;
    if (ds.State() != dsEdit && ds.State() != dsInsert)
        ds.Edit();
    const bool selected = ds.FieldByName(QStringLiteral("Selected"))->AsString() == QLatin1String("S");
    TField* valor = ds.FieldByName(QStringLiteral("ValorApl"));
    if (selected) {
        valor->SetAsCurrency(ds.FieldByName(QStringLiteral("SaldoDoc"))->AsCurrency());
    } else {
        valor->SetAsCurrency(Currency());
        for (int i = 0; i < adicionales.count(); ++i)
            ds.FieldByName(QLatin1Char('V') + adicionales.names(i))->SetAsCurrency(Currency());
    }
    ds.FieldByName(QStringLiteral("TotalApl"))->SetAsCurrency(valor->AsCurrency());
    ds.Post();
}

void TfrmPayablesReceivablesDocm::VerificarSaldoDocumento()
{
    if (!dmLocal || !dmLocal->tbDocumento->Active())
        return;
    const TreasuryMath::Totals t = TreasuryMath::documentTotals(FAlcance, FMontoIni, dmLocal->tbDocsCxC, dmLocal->tbDocsCxP);
    TClientDataSet& h = *dmLocal->tbDocumento;
    h.Edit();
    h.FieldByName(QStringLiteral("MontoDoc"))->SetAsCurrency(t.amount);
    h.FieldByName(QStringLiteral("SaldoDoc"))->SetAsCurrency(t.balance);
    h.Post();
    lbTotalCxC->setText(formatMoney(t.appliedCxC));
    lbOtrosCxC->setText(formatMoney(t.otherCxC));
    lbTotalCxP->setText(formatMoney(t.appliedCxP));
    lbOtrosCxP->setText(formatMoney(t.otherCxP));
    lbMonto->setText(formatMoney(t.amount));
    lbMontoDoc->setText(formatMoney(t.amount));
    lbSaldo->setText(formatMoney(t.balance));
    QPalette p = lbSaldo->palette();
    p.setColor(QPalette::WindowText, t.balance < Currency() ? Qt::red : Qt::darkGreen);
    lbSaldo->setPalette(p);
}

// ---------------------------------------------------------------- applying one item

GridView* TfrmPayablesReceivablesDocm::activeView() const
{
    return pcDocumentos->currentWidget() == tsCxP ? tvCxP : tvCXC;
}

TClientDataSet* TfrmPayablesReceivablesDocm::activeDataSet() const
{
    return activeView() == tvCxP ? dmLocal->tbDocsCxP : dmLocal->tbDocsCxC;
}

StringListHolder* TfrmPayablesReceivablesDocm::activeAdicionales() const
{
    return activeView() == tvCxP ? FCuentasAdCXP : FCuentasAdCxC;
}

bool TfrmPayablesReceivablesDocm::acEditarUpdate() const
{
    return dmLocal && GridHaveRecords(activeView());
}

void TfrmPayablesReceivablesDocm::gridKeyPress(GridView* AView, QKeyEvent* AKey)
{
    if (AKey->key() != Qt::Key_Return && AKey->key() != Qt::Key_Enter)
        return;
    // Each grid looks at its own list's state.
    TClientDataSet* ds = AView->DataSet();
    if (ds && (ds->State() == dsEdit || ds->State() == dsInsert))
        return;
    AKey->accept();
    acEditar->execute();
}

void TfrmPayablesReceivablesDocm::acEditarExecute()
{
    TClientDataSet* ds = activeDataSet();
    StringList params;
    params.addObject(QStringLiteral("Documentos"), ds);
    params.addObject(QStringLiteral("Columnas"), activeAdicionales());
    params.addObject(QStringLiteral("Documento"), dmLocal->tbDocumento);
    params.addObject(QStringLiteral("Cuentas"), dmLocal->tbCuentas);
    FormHelpers::showModalForm(*this, kPayablesReceivablesBpl, QStringLiteral("TfrmPayablesReceivablesAplc"), params,
                               [this](StringList& r) { AplicarEditFinish(r); });
}

void TfrmPayablesReceivablesDocm::AplicarEditFinish(StringList& AResults)
{
    TClientDataSet* item = getClientDataSet(AResults, QStringLiteral("Documento"));
    if (!item)
        return;
    TClientDataSet* ds = activeDataSet();
    {
        const UpdatesHeld held(activeView());
        // The change of Selected runs no rule here: the row comes back as it was applied.
        const TClientDataSet::Event afterPost = ds->AfterPost;
        ds->AfterPost = nullptr;
        const FormHelpers::ScopeExit restore([ds, afterPost] { ds->AfterPost = afterPost; });
        UpdateRecordCDS(item, ds, rcMod);
        ds->Edit();
        ds->FieldByName(QStringLiteral("Selected"))->SetAsString(QStringLiteral("S"));
        ds->Post();
    }
    VerificarSaldoDocumento();
    acManager->updateNow();
}

// ---------------------------------------------------------------- finalizing

void TfrmPayablesReceivablesDocm::acAceptarExecute()
{
    const Currency saldo = FormHelpers::fieldMoney(dmLocal->tbDocumento, QStringLiteral("SaldoDoc"));
    if (saldo < Currency())
        throw AppError(QStringLiteral("No es posible Finalizar el documento. Presenta un saldo Negativo"));
    if (FAlcance == QLatin1String("AP") && saldo != Currency())
        throw AppError(QStringLiteral("No es posible Finalizar el documento. Las cuentas por cobrar y cuentas por pagar "
                                      "seleccionadas deben ser iguales"));
    TreasuryVoucher voucher(*dmLocal);
    voucher.RecuperarEstructuraDocs();
    Currency debitos;
    Currency creditos;
    voucher.GenerarregistroCajaBanco(debitos, creditos);
    voucher.GenerarRegistros(dmLocal->tbDocsCxC, QStringLiteral("D"), FCuentasAdCxC->list, debitos, creditos);
    voucher.GenerarRegistros(dmLocal->tbDocsCxP, QStringLiteral("C"), FCuentasAdCXP->list, debitos, creditos);
    if (debitos != creditos) {
        if (!GenerarRegistroSaldo())
            return;
        voucher.GenerarRegistroSaldo({FCuentaIdSaldo, FProyectoIdSaldo, FVencimientoSaldo, FAgenteSaldo}, saldo);
    }
    voucher.VerificarCuadre();
    voucher.GenerarDocmentoContable();
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), int(rcAdd));
    // The voucher is created: a list that fails to take it is told, and the window still
    // closes, never offering to create the same voucher a second time.
    CloseSaved(mrOk);
}

bool TfrmPayablesReceivablesDocm::GenerarRegistroSaldo()
{
    TreasuryVoucher::BalanceAccount cuenta;
    const bool ok = TreasuryVoucher::PedirCuentaSaldo(*this, dmLocal->tbDocumento, cuenta);
    FCuentaIdSaldo = cuenta.cuentaId;
    FProyectoIdSaldo = cuenta.proyectoId;
    FVencimientoSaldo = cuenta.vencimiento;
    FAgenteSaldo = cuenta.agenteId;
    return ok;
}

QString TfrmPayablesReceivablesDocm::header(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal ? dmLocal->tbDocumento : nullptr, AField);
}

QUORLA_REGISTER_FORM(TfrmPayablesReceivablesDocm);
