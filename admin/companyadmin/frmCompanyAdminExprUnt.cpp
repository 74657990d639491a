// "Exportar / Importar": copies business data of the signed-in company (sales and
// purchase invoices, accounting vouchers, third parties, the chart of accounts,
// products) into another company of the installation, after the server checked a user
// of that company, or into a folder of XML data packets; and loads such a folder into
// the signed-in company. Each record is written by its own request: a record refused is
// listed in the log ("Exportar_datos_<n>.txt" of Temp, opened at the end) and the run
// goes on; nothing written is undone.
#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacketXml.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace companyexchange {

// One kind of data, in the fixed order every run follows.
struct Kind {
    const char* exportBox; // its box on the export page
    const char* importBox; // and on the import page
    const char* caption;
    const char* readCls; // the list and record requests
    const char* listMethod;
    const char* recordMethod;
    const char* writeCls; // the import request
    const char* writeMethod;
    const char* headerParam; // the import request's dataset parameters
    const char* linesParam; // "" for the tables
    const char* paymentsParam; // "" but for invoices
    const char* headerFile; // the folder's files
    const char* linesFile;
    const char* paymentsFile;
    const char* label; // the log's summary of a transfer
    const char* labelArc; // and of a folder import
    const char* keyField; // tables: the record's key
    bool keyIsText;
    const char* logField; // tables: the key for the log of a folder import
    const char* logPrefix; // tables: a field put before it in a transfer's log ("" none)

    bool document() const { return linesParam[0] != '\0'; }
    bool payments() const { return paymentsParam[0] != '\0'; }
};

const Kind kKinds[] = {
    {"ckFacturas", "ckFacturasImp", "Facturas de Venta", "TInventar", "getFacturasImportar", "getFacturaImportar",
        "TInventar", "ImportarFacturaVenta", "Factura", "Detalle", "Pagos", "Factura.xml", "FacturaDet.xml",
        "FacturaPag.xml", "Facturas de Venta: Cargada(s): ", "Facturas de Venta: Cargada(s): ", "", false, "", ""},
    {"ckDocCont", "ckDocContImp", "Documentos Contables", "TContable", "getComprobantesImportar",
        "getComprobanteImportar", "TContable", "ImportarComprobante", "Documentos", "Detalle", "", "Documento.xml",
        "Movimiento.xml", "", "Documentos Contables: Cargado(s): ", "Documentos Contables: Cargado(s): ", "", false, "",
        ""},
    {"ckCompras", "ckComprasImp", "Facturas de Compra", "TInventar", "getComprasImportar", "getCompraImportar",
        "TInventar", "ImportarFacturaCompra", "Factura", "Detalle", "Pagos", "Compra.xml", "CompraDet.xml",
        "CompraPag.xml", "Facturas Compra: Cargada(s): ", "Facturas Compra: Cargada(s): ", "", false, "", ""},
    {"ckTerceros", "ckTercerosImp", "Terceros", "TContable", "getTercerosImportar", "getTerceroImportar", "TContable",
        "ImportarTercero", "Terceros", "", "", "Tercero.xml", "", "",
        "Terceros: Cargado(s): ", "Terceros: Cargado(s): ", "TerceroId", false, "NumeroNit", "TipoDoc"},
    {"ckCuentas", "ckCuentasImp", "Plan de Cuentas", "TContable", "getCuentasImportar", "getCuentaImportar",
        "TContable", "ImportarCuenta", "Cuentas", "", "", "Cuenta.xml", "", "",
        "Cuentas: Cargado(s): ", "Cuentas: Cargado(s): ", "CuentaId", true, "CuentaId", ""},
    {"ckProductos", "ckProductosImp", "Productos / Servicios", "TInventar", "getProductosImportar",
        "getProductoImportar", "TInventar", "ImportarProducto", "Productos", "", "", "Producto.xml", "", "",
        "Productos: Cargado(s): ", "Articulos: Cargado(s): ", "ProductoId", false, "CodigoProd", ""},
};

QString s(const char* AText) { return QString::fromUtf8(AText); }

QString errorText(const std::exception& e)
{
    if (const auto* app = dynamic_cast<const AppError*>(&e))
        return app->message();
    return QString::fromUtf8(e.what());
}

// A field of the current row; a row without it stops the run with the dataset's error.
TField& field(TClientDataSet& ARows, const char* AName) { return *ARows.FieldByName(s(AName)); }

// The summary of a kind before its error lines, then an empty line.
void closeBlock(QStringList& ALog, int AStart, const QString& ALabel, int ALoaded, int AFailed)
{
    ALog.insert(AStart, ALabel + QString::number(ALoaded) + QStringLiteral("  Errados: ") + QString::number(AFailed));
    ALog.append(QString());
}

// The log of a run into Temp under the first free "Exportar_datos_<n>.txt", opened.
void saveLog(const QStringList& ALog)
{
    verArchivo(ServerFiles::saveAsNew(
        AnsiText::linesToAnsiText(ALog), QString(), QStringLiteral("Exportar_datos"), QStringLiteral("txt")));
}

// Runs the kinds; one that stops the run (its list refused, the link lost, its file
// missing) still leaves the log of the kinds done before it, with where it stopped, and
// then its error is shown: the records already loaded are never left untold.
template <typename F>
void runKinds(QStringList& ALog, F ARun)
{
    try {
        ARun();
    } catch (const std::exception& e) {
        if (!ALog.isEmpty()) {
            ALog.append(QStringLiteral("Proceso interrumpido: ") + errorText(e));
            saveLog(ALog);
        }
        throw;
    }
    saveLog(ALog);
}

// The working datasets of one kind's run, freed when it ends.
struct WorkSets {
    explicit WorkSets(QObject* AOwner)
            : header(new TClientDataSet(QStringLiteral("tbCabecera"), AOwner)),
              lines(new TClientDataSet(QStringLiteral("tbLineas"), AOwner)),
              payments(new TClientDataSet(QStringLiteral("tbPagosArc"), AOwner))
    { }
    std::unique_ptr<TClientDataSet> header, lines, payments;
};

void emptySet(TClientDataSet& ADataSet)
{
    if (ADataSet.Active())
        ADataSet.EmptyDataSet();
}

} // namespace companyexchange

namespace {

namespace cx = companyexchange;

class TfrmCompanyAdminExpr : public TfrmBase {
public:
    explicit TfrmCompanyAdminExpr(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmCompanyAdminExpr"));
        setCaption(QStringLiteral("Exportar / Importar"));
        QFont font(QStringLiteral("Verdana"), 8);
        setFont(font);
        pnForma = new QGroupBox(this);
        pnForma->setObjectName(QStringLiteral("pnForma"));
        auto* v = new QVBoxLayout(pnForma);
        pcInforme = new PageControl(pnForma, QStringLiteral("pcInforme"));
        v->addWidget(pcInforme, 1);
        buildExport(pcInforme->addSheet(QStringLiteral("tsExportar"), QStringLiteral(" Exportar Datos ")));
        buildImport(pcInforme->addSheet(QStringLiteral("tsImportar"), QStringLiteral(" Importar Datos ")));
        pcInforme->setCurrentIndex(0);

        auto* bottom = new QHBoxLayout;
        btAceptar = new QPushButton(QStringLiteral("&Aceptar"), pnForma);
        btAceptar->setObjectName(QStringLiteral("btAceptar"));
        btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
        btCerrar->setObjectName(QStringLiteral("btCerrar"));
        btCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
        bottom->addStretch(1);
        bottom->addWidget(btAceptar);
        bottom->addWidget(btCerrar);
        v->addLayout(bottom);
        pnForma->resize(609, 465);
        pnForma->hide();

        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { btCerrarClick(); }));
        for (QRadioButton* r : {cbEmpresa, cbCarpeta})
            connect(r, &QRadioButton::clicked, this, guardedSlot([this](bool) { cbEmpresaClick(); }));
        connect(
            btArchivo, &QToolButton::clicked, this, guardedSlot([this](bool) { edArchivoPropertiesButtonClick(); }));
        connect(btArchivoImp, &QToolButton::clicked, this,
            guardedSlot([this](bool) { edArchivoImpPropertiesButtonClick(); }));
    }

    void doCreateForm(StringList& AParams) override
    {
        (void)AParams;
        setIniParams();
        dmLocal = new TdmCompanyAdmin(this);
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para abrir \"Exportar / Importar\"."));
        cbEmpresaId->setImages(session->ilImages);
        dmLocal->setConexion(*session);
        TTCPClient* main = session->svrConn();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTiposDocumento"), QStringLiteral("TContable"));
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
        }
        CargarTiposDoc(*dmLocal->tbTrabajo);
        dmLocal->tbTrabajo->SetIndexFieldNames(QString());
        TTCPClient& companies = main ? *main : *dmLocal->svrCont;
        TTCPClientCall call(companies, QStringLiteral("getPlanEmpresas4"), QStringLiteral("TConsole"));
        session->svrParams().setValue(QStringLiteral("VERSION"), call->getValueStr(QStringLiteral("Version"), true));
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("result"), false, true);
        if (dmLocal->tbEmpresa->Active()) {
            dmLocal->tbEmpresa->SetIndexFieldNames(QStringLiteral("NombreEmpr"));
            FillImageComboBox(cbEmpresaId->Items(), dmLocal->tbEmpresa, QStringLiteral("NombreEmpr"),
                QStringLiteral("EmpresaId"), QString());
        }
        cbEmpresaId->setItemIndex(-1);
        ShowLikeForm(pnForma);
        setFocusCtl(nullptr);
    }

    // ---- components
    TdmCompanyAdmin* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    PageControl* pcInforme = nullptr;
    TabSheet* tsExportar = nullptr;
    TabSheet* tsImportar = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    CheckComboBox* cbTipoDoc = nullptr;
    QRadioButton* cbEmpresa = nullptr;
    QRadioButton* cbCarpeta = nullptr;
    QLabel* lbEmpresa = nullptr;
    QLabel* lbUsuario = nullptr;
    QLabel* lbPassword = nullptr;
    QLabel* lbCarpeta = nullptr;
    ImageComboBox* cbEmpresaId = nullptr;
    TextEdit* edUserId = nullptr;
    TextEdit* edPassWd = nullptr;
    TextEdit* edArchivo = nullptr;
    QToolButton* btArchivo = nullptr;
    TextEdit* edArchivoImp = nullptr;
    QToolButton* btArchivoImp = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

    void btAceptarClick()
    {
        VerificarOnExits(focusWidget());
        if (pcInforme->currentWidget() == tsExportar) {
            VerificarRequerido(edFechaIni, QStringLiteral("No se ha especificado Fecha Inicial"));
            VerificarRequerido(edFechaFin, QStringLiteral("No se ha especificado Fecha Final"));
            if (cbEmpresa->isChecked())
                ExportarAEmpresa();
            else if (cbCarpeta->isChecked())
                ExportarACarpeta();
        } else {
            VerificarRequerido(
                edArchivoImp, QStringLiteral("No se ha especificado la carpeta de donde Importar los Documentos"));
            ImportarACarpeta();
        }
    }

    void btCerrarClick() { Close(mrCancel); }

    // The company's user and password, or the folder: the values typed stay.
    void cbEmpresaClick()
    {
        const bool company = cbEmpresa->isChecked();
        for (QWidget* w :
            std::initializer_list<QWidget*>{lbEmpresa, cbEmpresaId, lbUsuario, edUserId, lbPassword, edPassWd})
            w->setEnabled(company);
        for (QWidget* w : std::initializer_list<QWidget*>{lbCarpeta, edArchivo, btArchivo})
            w->setEnabled(!company);
    }

    void edArchivoPropertiesButtonClick()
    {
        edArchivo->setText(chooseFolder(QStringLiteral("Exportar"), QStringLiteral("Exportar datos a la Carpeta")));
    }
    void edArchivoImpPropertiesButtonClick()
    {
        edArchivoImp->setText(chooseFolder(QStringLiteral("Importar"), QStringLiteral("Importar datos a la Carpeta")));
    }

    void setIniParams()
    {
        edFechaIni->setDate(naive::today());
        edFechaFin->setDate(naive::today());
    }

    void CargarTiposDoc(TClientDataSet& ATipos)
    {
        cbTipoDoc->clear();
        if (ATipos.Active())
            for (ATipos.First(); !ATipos.Eof(); ATipos.Next()) {
                const QString code = ATipos.FieldByName(QStringLiteral("TipoDocId"))->AsString();
                cbTipoDoc->addItem(
                    code + QStringLiteral(" - ") + ATipos.FieldByName(QStringLiteral("NombreTDoc"))->AsString(), code);
                cbTipoDoc->setItemShortText(cbTipoDoc->ItemCount() - 1, code);
            }
        cbTipoDoc->setEmptyText(QStringLiteral("Todos los Tipos de Factura"));
    }

    // The checked types as 'FV','NC' (an inner quote doubled); "" for every type.
    QString getTiposDocCheck() const { return cbTipoDoc->quotedCheckedValues(); }

    // ---------------------------------------------------------------- to another company

    void ExportarAEmpresa()
    {
        VerificarRequerido(
            cbEmpresaId, QStringLiteral("No se ha especificado la empresa a donde exportar los documentos"));
        VerificarRequerido(edUserId, QStringLiteral("No se ha especificado el código de usuario válido en la empresa"));
        const int target = cbEmpresaId->editValue().toInt();
        QStringList log;
        {
            // The password travels in this request alone: it is neither kept nor logged.
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("VerificarUsuario"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("EmpresaId"), target);
            call->AddParam(QStringLiteral("userId"), edUserId->text());
            call->AddParam(QStringLiteral("passWd"), edPassWd->text());
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
        }
        cx::runKinds(log, [&] {
            for (const cx::Kind& k : cx::kKinds)
                if (box(k.exportBox)->isChecked())
                    transferKind(k, target, log);
        });
        SetFocusControl(edFechaIni);
    }

    // ---------------------------------------------------------------- the folder

    void ExportarACarpeta()
    {
        VerificarRequerido(
            edArchivo, QStringLiteral("No se ha especificado la carpeta a donde Exportar los Documentos"));
        const QString folder = edArchivo->text();
        for (const cx::Kind& k : cx::kKinds)
            if (box(k.exportBox)->isChecked())
                exportKind(k, folder);
        MessageService::instance().messageDlg(
            QStringLiteral("Se finalizo el proceso de exportar datos a la carpeta: ") + folder, mtInformation, mbOK);
        SetFocusControl(edFechaIni);
    }

    void ImportarACarpeta()
    {
        QStringList log;
        cx::runKinds(log, [&] {
            for (const cx::Kind& k : cx::kKinds)
                if (box(k.importBox)->isChecked())
                    importKind(k, log);
        });
        SetFocusControl(edArchivoImp);
    }

private:
    void buildExport(TabSheet* ASheet)
    {
        tsExportar = ASheet;
        auto* g = new QGridLayout(ASheet);
        addKindBoxes(*g, *ASheet, true);
        g->addWidget(new QLabel(QStringLiteral("Rango Fechas :"), ASheet), 2, 0);
        edFechaIni = new DateEdit(ASheet, QStringLiteral("edFechaIni"));
        edFechaFin = new DateEdit(ASheet, QStringLiteral("edFechaFin"));
        g->addWidget(edFechaIni, 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Hasta :"), ASheet), 2, 2);
        g->addWidget(edFechaFin, 2, 3);
        auto* lbTipo = new QLabel(QStringLiteral("Ti&po Documento :"), ASheet);
        cbTipoDoc = new CheckComboBox(ASheet, QStringLiteral("cbTipoDoc"));
        lbTipo->setBuddy(cbTipoDoc);
        g->addWidget(lbTipo, 3, 0);
        g->addWidget(cbTipoDoc, 3, 1, 1, 3);

        auto* destino = new QLabel(QStringLiteral("Exportar a :"), ASheet);
        QFont bold = destino->font();
        bold.setBold(true);
        destino->setFont(bold);
        g->addWidget(destino, 4, 0, 1, 4);
        cbEmpresa = new QRadioButton(ASheet);
        cbEmpresa->setObjectName(QStringLiteral("cbEmpresa"));
        cbEmpresa->setChecked(true);
        lbEmpresa = label(ASheet, "lbEmpresa", "Empresa :");
        cbEmpresaId = new ImageComboBox(ASheet, QStringLiteral("cbEmpresaId"));
        auto* empresa = new QHBoxLayout;
        empresa->addWidget(cbEmpresa);
        empresa->addWidget(lbEmpresa);
        g->addLayout(empresa, 5, 0);
        g->addWidget(cbEmpresaId, 5, 1, 1, 3);
        lbUsuario = label(ASheet, "lbUsuario", "Usuario :");
        edUserId = new TextEdit(ASheet, QStringLiteral("edUserId"));
        g->addWidget(lbUsuario, 6, 0);
        g->addWidget(edUserId, 6, 1);
        lbPassword = label(ASheet, "lbPassword", "Contraseña :");
        edPassWd = new TextEdit(ASheet, QStringLiteral("edPassWd"));
        edPassWd->setPasswordChar(true);
        g->addWidget(lbPassword, 6, 2);
        g->addWidget(edPassWd, 6, 3);
        cbCarpeta = new QRadioButton(ASheet);
        cbCarpeta->setObjectName(QStringLiteral("cbCarpeta"));
        lbCarpeta = label(ASheet, "lbCarpeta", "Carpeta :");
        lbCarpeta->setEnabled(false);
        auto* carpeta = new QHBoxLayout;
        carpeta->addWidget(cbCarpeta);
        carpeta->addWidget(lbCarpeta);
        g->addLayout(carpeta, 7, 0);
        g->addLayout(folderEdit(ASheet, edArchivo, btArchivo, "edArchivo"), 7, 1, 1, 3);
        edArchivo->setEnabled(false);
        btArchivo->setEnabled(false);
        g->setRowStretch(8, 1);
    }

    void buildImport(TabSheet* ASheet)
    {
        tsImportar = ASheet;
        auto* g = new QGridLayout(ASheet);
        addKindBoxes(*g, *ASheet, false);
        int row = 2;
        auto* desde = new QLabel(QStringLiteral("Importar desde :"), ASheet);
        QFont bold = desde->font();
        bold.setBold(true);
        desde->setFont(bold);
        g->addWidget(desde, row++, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Carpeta :"), ASheet), row, 0);
        g->addLayout(folderEdit(ASheet, edArchivoImp, btArchivoImp, "edArchivoImp"), row++, 1);
        g->setRowStretch(row, 1);
    }

    // The boxes of the six kinds on the first two rows: "Documentos :" and "Tablas :".
    static void addKindBoxes(QGridLayout& AGrid, QWidget& ASheet, bool AExport)
    {
        static const struct {
            const char* label;
            int kinds[3];
        } rows[] = {{"Documentos :", {0, 1, 2}}, {"Tablas :", {3, 5, 4}}};
        for (int row = 0; row < 2; ++row) {
            AGrid.addWidget(new QLabel(QString::fromUtf8(rows[row].label), &ASheet), row, 0);
            auto* h = new QHBoxLayout;
            h->setSpacing(2);
            for (int i : rows[row].kinds) {
                const cx::Kind& k = cx::kKinds[i];
                auto* c = new QCheckBox(QString::fromUtf8(k.caption), &ASheet);
                c->setObjectName(QLatin1String(AExport ? k.exportBox : k.importBox));
                h->addWidget(c);
            }
            h->addStretch(1);
            AGrid.addLayout(h, row, 1, 1, AExport ? 3 : 1);
        }
    }

    static QLabel* label(QWidget* AParent, const char* AName, const char* AText)
    {
        auto* l = new QLabel(QString::fromUtf8(AText), AParent);
        l->setObjectName(QLatin1String(AName));
        return l;
    }

    static QHBoxLayout* folderEdit(QWidget* AParent, TextEdit*& AEdit, QToolButton*& AButton, const char* AName)
    {
        auto* h = new QHBoxLayout;
        AEdit = new TextEdit(AParent, QLatin1String(AName));
        AButton = new QToolButton(AParent);
        AButton->setObjectName(QStringLiteral("bt") + QLatin1String(AName).mid(2));
        AButton->setText(QStringLiteral("..."));
        h->addWidget(AEdit, 1);
        h->addWidget(AButton);
        return h;
    }

    QCheckBox* box(const char* AName) const { return findChild<QCheckBox*>(QLatin1String(AName)); }

    // The folder the browser leaves: the one chosen, or the proposed one beside the
    // program (made private, since exchanged company data goes there).
    static QString chooseFolder(const QString& ASubFolder, const QString& APrompt)
    {
        const QString proposed = PrivateFile::makeFolder(ProgramFolder::path() + ASubFolder);
        const QString chosen = MessageService::instance().getExistingDirectory(APrompt, proposed);
        return chosen.isEmpty() ? proposed : chosen;
    }

    // The kind's list into tbFacturas.
    void listKind(const cx::Kind& k)
    {
        TTCPClientCall call(*dmLocal->svrCont, cx::s(k.listMethod), cx::s(k.readCls));
        if (k.document())
            call->AddParam(QStringLiteral("TipoDocId"), getTiposDocCheck());
        call->AddParam(QStringLiteral("FechaIni"), edFechaIni->Date());
        if (k.document())
            call->AddParam(QStringLiteral("FechaFin"), edFechaFin->Date());
        // A reply without the list has no records: the previous kind's rows never stand for it.
        takeReplyTable(call.client(), dmLocal->tbFacturas, nullptr, QStringLiteral("result"), true, true);
    }

    // The record request (an empty key asks for the field lists alone) into the three
    // given datasets, as the kind has them. A table the reply leaves out closes its
    // dataset, so that what the record before brought is never sent for this one; for a
    // record (ARequired) that stops it with an error.
    void readRecord(const cx::Kind& k, const QString& ATipo, qint64 ADocumento, const QString& AKeyText, qint64 AKey,
        TClientDataSet& AHeader, TClientDataSet& ALines, TClientDataSet& APayments, bool ARequired = true)
    {
        TTCPClientCall call(*dmLocal->svrCont, cx::s(k.recordMethod), cx::s(k.readCls));
        if (k.document()) {
            call->AddParam(QStringLiteral("TipoDocId"), ATipo);
            call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento));
        } else if (k.keyIsText) {
            call->AddParam(cx::s(k.keyField), AKeyText);
        } else {
            call->AddParam(cx::s(k.keyField), int64_t(AKey));
        }
        const auto take = [&](TClientDataSet& ATarget, const QString& AName, bool AExecute) {
            takeReplyTable(call.client(), &ATarget, nullptr, AName, AExecute, true);
            if (ARequired && !ATarget.Active())
                throw AppError(QStringLiteral("La respuesta del servidor no trae la tabla \"%1\" del registro").arg(AName));
        };
        take(AHeader, QStringLiteral("result"), true);
        if (k.document())
            take(ALines, QStringLiteral("Detalle"), false);
        if (k.payments())
            take(APayments, QStringLiteral("Pagos"), false);
    }

    // The import request with the kind's datasets (and the target company's, when given).
    void writeRecord(const cx::Kind& k, const int* ATarget, TClientDataSet& AHeader, TClientDataSet& ALines,
        TClientDataSet& APayments)
    {
        TTCPClientCall call(*dmLocal->svrCont, cx::s(k.writeMethod), cx::s(k.writeCls));
        if (ATarget) {
            call->AddParam(QStringLiteral("EmpresaId"), *ATarget);
            call->AddParam(QStringLiteral("userId"), edUserId->text());
        }
        call->AddParam(cx::s(k.headerParam), &AHeader);
        if (k.document())
            call->AddParam(cx::s(k.linesParam), &ALines);
        if (k.payments())
            call->AddParam(cx::s(k.paymentsParam), &APayments);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }

    struct RowKey {
        QString tipo;
        qint64 documento = 0;
        QString keyText;
        qint64 key = 0;
        QString log;
    };

    // The current row's key and its key for the log; a missing field stops the run.
    static RowKey rowKey(const cx::Kind& k, TClientDataSet& ARows, bool AForFolder)
    {
        RowKey r;
        if (k.document()) {
            r.tipo = cx::field(ARows, "TipoDocId").AsString();
            r.documento = cx::field(ARows, "Documento").AsLargeInt();
            r.log = r.tipo + QLatin1Char('-') + QString::number(r.documento);
            return r;
        }
        if (!AForFolder) {
            TField& key = cx::field(ARows, k.keyField);
            r.keyText = key.AsString();
            r.key = k.keyIsText ? 0 : key.AsLargeInt();
        }
        r.log = cx::field(ARows, k.logField).AsString();
        if (!AForFolder && k.logPrefix[0])
            r.log = cx::field(ARows, k.logPrefix).AsString() + QLatin1Char('-') + r.log;
        return r;
    }

    void transferKind(const cx::Kind& k, int ATarget, QStringList& ALog)
    {
        TdmCompanyAdmin& d = *dmLocal;
        listKind(k);
        const int start = int(ALog.size());
        int loaded = 0, failed = 0;
        TClientDataSet& rows = *d.tbFacturas;
        // A kind stopped half-way still counts what it loaded.
        auto close = qScopeGuard([&] { cx::closeBlock(ALog, start, cx::s(k.label), loaded, failed); });
        for (rows.First(); rows.Active() && !rows.Eof(); rows.Next()) {
            const RowKey key = rowKey(k, rows, false);
            try {
                readRecord(k, key.tipo, key.documento, key.keyText, key.key, *d.tbFactura, *d.tbDetalle, *d.tbPagos);
                writeRecord(k, &ATarget, *d.tbFactura, *d.tbDetalle, *d.tbPagos);
                ++loaded;
            } catch (const std::exception& e) {
                ALog.append(key.log + QStringLiteral(": ") + cx::errorText(e));
                ++failed;
            }
        }
    }

    void exportKind(const cx::Kind& k, const QString& AFolder)
    {
        TdmCompanyAdmin& d = *dmLocal;
        cx::WorkSets work(this);
        listKind(k);
        readRecord(
            k, QStringLiteral("-"), -1, QStringLiteral("0"), 0, *work.header, *work.lines, *work.payments, false);
        cx::emptySet(*work.header);
        cx::emptySet(*work.lines);
        cx::emptySet(*work.payments);
        TClientDataSet& rows = *d.tbFacturas;
        for (rows.First(); rows.Active() && !rows.Eof(); rows.Next()) {
            const RowKey key = rowKey(k, rows, false);
            readRecord(k, key.tipo, key.documento, key.keyText, key.key, *d.tbFactura, *d.tbDetalle, *d.tbPagos);
            d.tbFactura->First();
            if (!d.tbFactura->Eof())
                AppendRecordCDS(d.tbFactura, work.header.get());
            if (k.document())
                for (d.tbDetalle->First(); !d.tbDetalle->Eof(); d.tbDetalle->Next())
                    AppendRecordCDS(d.tbDetalle, work.lines.get());
            if (k.payments())
                for (d.tbPagos->First(); !d.tbPagos->Eof(); d.tbPagos->Next())
                    AppendRecordCDS(d.tbPagos, work.payments.get());
        }
        const QDir folder(AFolder);
        DataPacketXml::saveToFile(*work.header, folder.filePath(cx::s(k.headerFile)));
        if (k.document())
            DataPacketXml::saveToFile(*work.lines, folder.filePath(cx::s(k.linesFile)));
        if (k.payments())
            DataPacketXml::saveToFile(*work.payments, folder.filePath(cx::s(k.paymentsFile)));
    }

    // Lines and payments follow their documents in the headers' order: each document
    // takes the rows that directly follow the previous one's.
    static void takeRows(TClientDataSet& ASource, TClientDataSet& ATarget, const RowKey& AKey)
    {
        while (!ASource.Eof() && cx::field(ASource, "TipoDocId").AsString() == AKey.tipo
            && cx::field(ASource, "Documento").AsLargeInt() == AKey.documento) {
            AppendRecordCDS(&ASource, &ATarget);
            ASource.Next();
        }
    }

    // Rows of the lines (or payments) file must follow the headers' documents in their
    // order: a row of a document the headers lack, or out of its place, would leave the
    // documents after it without their rows, sent and counted as loaded. Such a file is
    // refused before anything is sent. A file without the key fields is left to the walk,
    // which fails each document.
    static void checkGrouping(TClientDataSet& AHeaders, TClientDataSet& ARows, const QString& AFile)
    {
        if (!ARows.FindField(QStringLiteral("TipoDocId")) || !ARows.FindField(QStringLiteral("Documento")))
            return;
        QHash<QString, int> order;
        int n = 0;
        for (AHeaders.First(); !AHeaders.Eof(); AHeaders.Next())
            order.insert(rowKey(cx::kKinds[0], AHeaders, true).log, n++);
        AHeaders.First();
        int last = -1;
        for (ARows.First(); !ARows.Eof(); ARows.Next()) {
            const QString key = rowKey(cx::kKinds[0], ARows, true).log;
            const int at = order.value(key, -1);
            if (at < last || at < 0)
                throw AppError(
                    QStringLiteral("El archivo \"%1\" no sigue el orden de los documentos: el documento %2 no está o "
                                   "está fuera de su lugar")
                        .arg(AFile, key));
            last = at;
        }
        ARows.First();
    }

    void importKind(const cx::Kind& k, QStringList& ALog)
    {
        TdmCompanyAdmin& d = *dmLocal;
        cx::WorkSets work(this);
        const QDir folder(edArchivoImp->text());
        DataPacketXml::loadFromFile(*d.tbFacturas, folder.filePath(cx::s(k.headerFile)));
        d.tbFacturas->First();
        if (k.document()) {
            DataPacketXml::loadFromFile(*d.tbDetalle, folder.filePath(cx::s(k.linesFile)));
            d.tbDetalle->First();
        }
        if (k.payments()) {
            DataPacketXml::loadFromFile(*d.tbPagos, folder.filePath(cx::s(k.paymentsFile)));
            d.tbPagos->First();
        }
        if (k.document())
            checkGrouping(*d.tbFacturas, *d.tbDetalle, cx::s(k.linesFile));
        if (k.payments())
            checkGrouping(*d.tbFacturas, *d.tbPagos, cx::s(k.paymentsFile));
        const int start = int(ALog.size());
        int loaded = 0, failed = 0;
        CreateFromDataSet(d.tbFacturas, work.header.get());
        if (k.document())
            CreateFromDataSet(d.tbDetalle, work.lines.get());
        if (k.payments())
            CreateFromDataSet(d.tbPagos, work.payments.get());
        TClientDataSet& rows = *d.tbFacturas;
        // A kind stopped half-way still counts what it loaded.
        auto close = qScopeGuard([&] { cx::closeBlock(ALog, start, cx::s(k.labelArc), loaded, failed); });
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const RowKey key = rowKey(k, rows, true);
            cx::emptySet(*work.header);
            cx::emptySet(*work.lines);
            cx::emptySet(*work.payments);
            UpdateRecordCDS(&rows, work.header.get(), rcAdd);
            try {
                if (k.document())
                    takeRows(*d.tbDetalle, *work.lines, key);
                if (k.payments())
                    takeRows(*d.tbPagos, *work.payments, key);
                writeRecord(k, nullptr, *work.header, *work.lines, *work.payments);
                ++loaded;
            } catch (const std::exception& e) {
                ALog.append(key.log + QStringLiteral(": ") + cx::errorText(e));
                ++failed;
            }
        }
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmCompanyAdminExpr);
