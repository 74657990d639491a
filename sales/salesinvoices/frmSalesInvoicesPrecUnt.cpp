// "Consultar Precio": the point of sale's price checker. The cashier scans or types a
// product code and sees its name, its net unit price for the open invoice's price list
// and the chosen unit, its minimum price and, while the scale reports a weight, the
// weight and what it comes to. Nothing is saved and nothing is returned; a code that is
// not found says so on the name line and the last price stays on screen.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

const QString kNoValido = QStringLiteral("El producto especificado no es un producto válido");

QFont largeFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

class TfrmSalesInvoicesPrec : public TfrmBase {
public:
    explicit TfrmSalesInvoicesPrec(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesPrec"));
        setCaption(QStringLiteral("Consultar Precio"));
        auto* v = new QVBoxLayout(this);
        auto* g = new QGridLayout;
        const auto label = [this, g](const QString& text, int row, int col) {
            auto* l = new QLabel(text, this);
            l->setFont(largeFont(16));
            g->addWidget(l, row, col);
            return l;
        };
        dbCodigoProd = new TextEdit(this, QStringLiteral("dbCodigoProd"));
        dbCodigoProd->setCharCase(TEditCharCase::ecUpperCase);
        dbCodigoProd->setFont(largeFont(22));
        dbCodigoProd->setMinimumHeight(29);
        g->addWidget(dbCodigoProd, 0, 0, 1, 4);
        lbNombreProd = new QLabel(this);
        lbNombreProd->setObjectName(QStringLiteral("lbNombreProd"));
        lbNombreProd->setFont(largeFont(16));
        lbNombreProd->setWordWrap(true);
        lbNombreProd->setMinimumHeight(40);
        g->addWidget(lbNombreProd, 1, 0, 1, 4);
        label(QStringLiteral("P&recio :"), 2, 0);
        dbPrecioVta = new CalcEdit(this, QStringLiteral("dbPrecioVta"));
        dbPrecioVta->setReadOnly(true);
        dbPrecioVta->setDisplayFormat(QStringLiteral("#,##0.00"));
        dbPrecioVta->setFont(largeFont(22, true));
        dbPrecioVta->setStyleSheet(QStringLiteral("color: navy;"));
        dbPrecioVta->setMinimumHeight(27);
        g->addWidget(dbPrecioVta, 2, 1);
        dbUnidadVta = new ImageComboBox(this, QStringLiteral("dbUnidadVta"));
        dbUnidadVta->setFont(largeFont(16));
        g->addWidget(dbUnidadVta, 2, 2);
        lbCantidad = label(QStringLiteral("Can&tidad :"), 3, 0);
        dbCantidad = new CalcEdit(this, QStringLiteral("dbCantidad"));
        dbCantidad->setReadOnly(true);
        dbCantidad->setDisplayFormat(QStringLiteral("#,##0.00"));
        dbCantidad->setFont(largeFont(22));
        g->addWidget(dbCantidad, 3, 1);
        lbTotal = label(QStringLiteral("Total :"), 3, 2);
        dbTotal = new CalcEdit(this, QStringLiteral("dbTotal"));
        dbTotal->setReadOnly(true);
        dbTotal->setDisplayFormat(QStringLiteral("#,##0.00"));
        dbTotal->setFont(largeFont(22, true));
        g->addWidget(dbTotal, 3, 3);
        lbPrecioMin = label(QStringLiteral("Precio Mín. :"), 4, 0);
        lbValorMin = new QLabel(this);
        lbValorMin->setObjectName(QStringLiteral("lbValorMin"));
        lbValorMin->setFont(largeFont(16, true));
        g->addWidget(lbValorMin, 4, 1);
        v->addLayout(g);
        btAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
        btAceptar->setObjectName(QStringLiteral("btAceptar"));
        v->addWidget(btAceptar, 0, Qt::AlignRight);
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(mrOk); }));
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(esc, &QShortcut::activated, this, guardedSlot([this] { Close(mrCancel); }));
        for (QWidget* w : {static_cast<QWidget*>(lbCantidad), static_cast<QWidget*>(dbCantidad),
                           static_cast<QWidget*>(lbTotal), static_cast<QWidget*>(dbTotal)})
            w->hide();
        dbCodigoProd->OnValidate = [this](QVariant& AText, QString&, bool&) { ProductoEntrado(AText.toString()); };
        dbCodigoProd->installEventFilter(this);
        dbUnidadVta->installEventFilter(this);
        tmBalanza = Clock::createTimer(this, 50);
        connect(tmBalanza, &ClockTimer::timeout, this, [this] { tmBalanzaTimer(); });
        setFocusCtl(dbCodigoProd);
    }

    void doCreateForm(StringList& AParams) override
    {
        if (TdmBase* session = dmData())
            dbUnidadVta->setImages(session->ilImages);
        lbNombreProd->clear();
        lbPrecioMin->hide();
        lbValorMin->hide();
        dmLocal = salesdlg::ownData(*this);
        FPickLists = new PickListOpener(*this, {{.objectName = QStringLiteral("dbCodigoProd"),
                                                 .library = QStringLiteral("PRODUCTCATALOG.BPL"),
                                                 .cls = QStringLiteral("TfrmProductCatalogView")}});
        FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
        FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong();
        salesdlg::LineKey key;
        key.tipoDocId = FTipoDocId;
        key.documento = FDocumento;
        key.itemId = 0;
        salesdlg::loadItem(*dmLocal, key);
        TClientDataSet* line = dmLocal->tbRegistro;
        if (line->Active()) {
            line->EmptyDataSet();
            line->Append();
            line->Post();
        }
        dbUnidadVta->OnChange = [this] { guarded([this] { CalcularPrecio(); }); };
        tmBalanza->start(50);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TextEdit* dbCodigoProd;
    QLabel* lbNombreProd;
    CalcEdit* dbPrecioVta;
    ImageComboBox* dbUnidadVta;
    QLabel* lbCantidad;
    CalcEdit* dbCantidad;
    QLabel* lbTotal;
    CalcEdit* dbTotal;
    QLabel* lbPrecioMin;
    QLabel* lbValorMin;
    QPushButton* btAceptar;
    ClockTimer* tmBalanza;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == dbCodigoProd && event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            const bool space = k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier;
            const bool ctrlB = k->key() == Qt::Key_B && k->modifiers() == Qt::ControlModifier;
            if ((space || ctrlB) && FPickLists) {
                guarded([this] { FPickLists->open(dbCodigoProd); });
                return true;   // the space is not typed
            }
        }
        // The scan loop: Enter moves on from the code, the box takes it back empty.
        if (watched == dbUnidadVta && event->type() == QEvent::FocusIn && !dbCodigoProd->text().isEmpty()) {
            QMetaObject::invokeMethod(this, [this] {
                dbCodigoProd->setEditValue(QString());
                dbCodigoProd->setFocus();
            }, Qt::QueuedConnection);
        }
        return TfrmBase::eventFilter(watched, event);
    }

private:
    void ProductoEntrado(const QString& ACodigo)
    {
        const QString codigo = ACodigo.trimmed();
        if (codigo.isEmpty() || !dmLocal)
            return;
        const DataEditor::ChangeHandler kept = std::exchange(dbUnidadVta->OnChange, nullptr);
        struct Rehook {
            ImageComboBox* box;
            DataEditor::ChangeHandler handler;
            ~Rehook() { box->OnChange = handler; }
        } rehook{dbUnidadVta, kept};
        // Lookup failures are told on the name line, never in a box.
        try {
            TClientDataSet* precio = dmLocal->tbPrecio;
            if (precio->Active())
                precio->SetIndexFieldNames(QString());
            TClientDataSet* producto = dmLocal->tbTrabajo;
            producto->Close(); // the product found before is no answer for this code
            TClientDataSet precios(QStringLiteral("tbPreciosLeidos"));
            {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoXCodigoBalPrecio"), QStringLiteral("TInventar"));
                call->AddParam(QStringLiteral("CodigoProd"), codigo);
                call->getDataSet(producto, nullptr, QStringLiteral("result"), true, true);
                call->getDataSet(&precios, nullptr, QStringLiteral("Precios"), false, true);
            }
            if (!producto->Active() || producto->IsEmpty()) {
                lbNombreProd->setText(kNoValido);
                return;
            }
            // The product's own price rows, none when it has none: never the product
            // before's (an unknown code keeps them, for the price still shown).
            if (precios.Active()) {
                precios.First();
                CopyClientDataSet(&precios, precio, true);
            } else if (precio->Active()) {
                precio->EmptyDataSet();
            }
            lbNombreProd->setText(FormHelpers::fieldText(producto, QStringLiteral("NombreProd")) + QStringLiteral(" - (") +
                                  codigo + QLatin1Char(')'));
            dbCodigoProd->setTag(FormHelpers::fieldLargeInt(producto, QStringLiteral("ProductoId")));
            if (precio->Active()) {
                dmLocal->ActualizarPrecioDependiente(*precio);
                precio->SetIndexFieldNames(QStringLiteral("CodigoLst"));
                precio->First();
            }
            TClientDataSet* line = dmLocal->tbRegistro;
            TClientDataSet* factura = dmLocal->tbFactura;
            qint64 lista = precio->Active() && !precio->IsEmpty() ? FormHelpers::fieldLargeInt(precio, QStringLiteral("PrecioId")) : 0;
            if (const qint64 propia = FormHelpers::fieldLargeInt(factura, QStringLiteral("PrecioId")); propia > 0)
                lista = propia;
            const QString inv = FormHelpers::fieldText(producto, QStringLiteral("UnidadInv"));
            const QString alt1 = FormHelpers::fieldText(producto, QStringLiteral("UnidadAlt1"));
            const QString alt2 = FormHelpers::fieldText(producto, QStringLiteral("UnidadAlt2"));
            line->Edit();
            const auto put = [line](const char* name, const QVariant& value) {
                if (TField* f = line->FindField(QString::fromLatin1(name)))
                    f->SetValue(value);
            };
            put("PrecioId", lista);
            put("ProductoId", FormHelpers::fieldLargeInt(producto, QStringLiteral("ProductoId")));
            put("UnidadVta", FormHelpers::fieldText(producto, QStringLiteral("UnidadBar")));
            put("UnidadInv", inv);
            put("UnidadAlt1", alt1);
            put("UnidadAlt2", alt2);
            line->Post();
            salesdlg::fillUnits(*dbUnidadVta, inv, alt1, alt2);
            dbUnidadVta->setEditValue(inv);
            CalcularPrecio();
        } catch (const AppError& e) {
            lbNombreProd->setText(e.message());
        }
    }

    void CalcularPrecio()
    {
        if (!dmLocal)
            return;
        TClientDataSet* line = dmLocal->tbRegistro;
        if (!line->Active() || line->IsEmpty())
            return;
        line->Edit();
        if (TField* f = line->FindField(QStringLiteral("UnidadVta")))
            f->SetAsString(dbUnidadVta->currentText());
        line->Post();
        Currency precio, descuento, minimo;
        dmLocal->CalcularPrecioDescuento(precio, descuento, minimo);
        const Currency cien = Currency::fromInt(100);
        Currency neto = Currency::mulDiv(precio, cien - descuento, cien, 4, Currency::Rounding::HalfEven);
        TClientDataSet* lista = dmLocal->tbPrecio;
        const qint64 precioId = FormHelpers::fieldLargeInt(line, QStringLiteral("PrecioId"));
        if (lista->Active() && lista->Locate(QStringLiteral("PrecioId"), precioId)) {
            const Currency paso = FormHelpers::fieldMoney(lista, QStringLiteral("Decimales"));
            // A step of 0 leaves the price as it is.
            if (paso > Currency() && paso == Currency::fromInt(paso.truncated()))
                neto = neto.roundToStep(paso.truncated(), Currency::Rounding::HalfEven);
            else if (paso > Currency())
                neto = neto.dividedBy(paso, Currency::Rounding::HalfEven)
                           .roundTo(0, Currency::Rounding::HalfEven)
                           .times(paso, Currency::Rounding::HalfEven);
        }
        FPrecio = neto;
        dbPrecioVta->setCurrencyValue(neto);
        const bool conMinimo = minimo > Currency();
        lbPrecioMin->setVisible(conMinimo);
        lbValorMin->setVisible(conMinimo);
        if (conMinimo)
            lbValorMin->setText(FormatCurr(QStringLiteral("#,##0.00"), neto.times(minimo, Currency::Rounding::HalfEven)));
        tmBalanzaTimer();
    }

    void tmBalanzaTimer()
    {
        TdmBase* session = dmData();
        if (!session)
            return;
        Currency lectura;
        try {
            lectura = Currency::fromText(session->svrParams().values(QStringLiteral("LECTURA")).trimmed().toStdString());
        } catch (...) {
            lectura = Currency();
        }
        const bool pesa = lectura > Currency();
        for (QWidget* w : {static_cast<QWidget*>(lbCantidad), static_cast<QWidget*>(dbCantidad),
                           static_cast<QWidget*>(lbTotal), static_cast<QWidget*>(dbTotal)})
            w->setVisible(pesa);
        if (!pesa)
            return;
        dbCantidad->setCurrencyValue(lectura);
        dbTotal->setCurrencyValue(FPrecio.times(lectura, Currency::Rounding::HalfEven));
    }

    PickListOpener* FPickLists = nullptr;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    Currency FPrecio;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesPrec);
