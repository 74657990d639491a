// "Mapa Restaurante": the designer of one restaurant map on the diagram canvas. Its
// named rectangles and activities are the map's tables; "Guardar" stores the drawing
// and the list of tables the point of sale and the table dialogs work with.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/devices/FontDialogService.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/diagram/BlockKinds.h"
#include "platform/widgets/diagram/FlowChart.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QBuffer>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace restaurantmap {

// A table: a named "Rectángulo" or "Actividad" (two characters at least, blanks aside).
inline bool isTable(const diagram::Shape& AShape)
{
    return (AShape.Look.Tag == 18 || AShape.Look.Tag == 1) && AShape.Text.trimmed().size() >= 2;
}

} // namespace restaurantmap

class TfrmSalesInvoicesDiag : public TfrmBase {
public:
    explicit TfrmSalesInvoicesDiag(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesDiag"));
        setCaption(QStringLiteral("Mapa Restaurante"));
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
        tbMenu->setWindowTitle(QStringLiteral("Mapa Restaurante"));
        v->addWidget(tbMenu);
        auto* h = new QHBoxLayout;
        v->addLayout(h, 1);
        nbPaleta = new QToolBox(this);
        nbPaleta->setObjectName(QStringLiteral("nbPaleta"));
        nbPaleta->setFixedWidth(170);
        h->addWidget(nbPaleta);
        dgMain = new FlowChartView(this, QStringLiteral("dgMain"));
        h->addWidget(dgMain, 1);
        buildPalette();
        buildActions();
        applyCanvasSettings();
    }

    void doCreateForm(StringList& AParams) override
    {
        FormHelpers::setActionImages(dmData(), *acManager);
        dmLocal = salesdlg::ownData(*this);
        FCarpetaId = AParams.values(QStringLiteral("CarpetaId")).trimmed().toInt();
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDiagramaRestaurante"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("CarpetaId"), FCarpetaId);
            call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), true);
            call->getStream(buffer, QStringLiteral("Diagrama"), false);
        }
        chart().setDiagram(bytes.isEmpty() ? diagram::Diagram{} : diagram::loadDiagram(bytes));
        changed();
    }

    // A palette entry: the next click on the canvas places a block of its kind.
    void PaletteExecute(Action& AAction)
    {
        FCurrent = AAction.Tag();
        dgMain->startInsert();
    }

    void insertAt(int AKind, const QPointF& APoint)
    {
        diagram::FlowChart& fc = chart();
        if (AKind == diagram::kBlockConnector) {
            diagram::Connector& c = fc.addConnection(APoint, APoint + QPointF(120, 0), diagram::ArrowKind::Filled);
            diagram::formatLink(c);
            changed();
            return;
        }
        if (!diagram::blockKind(AKind))
            return;
        const diagram::ShapeFont text{font().family(), font().pointSize() > 0 ? font().pointSize() : 9, false, false, false,
                                      palette().color(QPalette::WindowText)};
        diagram::Shape& s = fc.addShape(QRectF(APoint, QSizeF(1, 1)));
        const int id = s.Id;
        const int z = s.ZOrder;
        s = diagram::newBlock(AKind, APoint, text, diagram::TextAlign::Far);
        s.Id = id;
        s.ZOrder = z;
        changed();
    }

    // "Guardar": the tables in the canvas's order and the whole drawing.
    void acGuardarExecute()
    {
        TClientDataSet* mesas = dmLocal->tbDetalle;
        mesas->Close();
        mesas->FieldDefs().Clear();
        mesas->FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
        mesas->FieldDefs().Add(QStringLiteral("NombreItm"), ftString, 60);
        mesas->CreateDataSet();
        int item = 0;
        for (const diagram::Shape& s : chart().diagram().Shapes)
            if (restaurantmap::isTable(s))
                mesas->AppendRecord({++item, s.Text.trimmed()});
        QByteArray bytes = diagram::saveDiagram(chart().diagram());
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("guardarDiagramaRestaurante"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("CarpetaId"), FCarpetaId);
        call->AddParam(QStringLiteral("Diagrama"), &stream);
        call->AddParam(QStringLiteral("Detalle"), mesas);
        call->ExecuteUpdate();
    }

    diagram::FlowChart& chart() { return dgMain->chart(); }

    TdmSalesInvoices* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    QToolBox* nbPaleta = nullptr;
    FlowChartView* dgMain = nullptr;

private:
    void changed()
    {
        dgMain->refresh();
        acManager->updateNow();
    }

    Action* add(const char* AName, const char* ACaption, const char* AImage, std::function<void()> ARun,
                std::function<bool()> AWhen = {}, QKeySequence AKey = {})
    {
        Action* a = FormHelpers::addAction(*acManager, this, QString::fromLatin1(AName), QString::fromUtf8(ACaption),
                                           QString::fromLatin1(AImage));
        a->setExecuteHandler([run = std::move(ARun)](Action&) { run(); });
        if (AWhen)
            a->setUpdateHandler([when = std::move(AWhen)](Action& x) { x.setEnabled(x.hasExecuteHandler() && when()); });
        if (!AKey.isEmpty()) {
            a->setShortcut(AKey);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        return a;
    }

    void buildPalette()
    {
        const auto pick = [this](Action& act) { PaletteExecute(act); };
        diagram::addPaletteGroup(*nbPaleta, "nbDiagrama", QStringLiteral("Diagrama"), {12, 3, 1, 13, 8, 2, 4, 6, 7, 5}, *acManager,
                                 this, pick);
        diagram::addPaletteGroup(*nbPaleta, "nbDiseno", QStringLiteral("Diseño"), {9, 11, 15, 16, 17, 18, 19}, *acManager, this,
                                 pick);
    }

    void buildActions()
    {
        diagram::FlowChart& fc = chart();
        const auto selection = [&fc] { return fc.hasSelection(); };
        const auto blocks = [&fc] { return !fc.selectedShapes().empty(); };
        Action* acGuardar = add("acGuardar", "Guardar", "save", [this] { acGuardarExecute(); }, {}, QKeySequence(Qt::CTRL | Qt::Key_G));
        Action* acEliminar = add("acEliminar", "Eliminar", "delete", [this] {
            chart().removeSelected();
            changed();
        }, selection, QKeySequence(Qt::Key_Delete));
        Action* acCopiar = add("acCopiar", "Copiar", "copy", [this] { diagram::copyToClipboard(chart().selectionDiagram()); },
                               selection, QKeySequence(Qt::CTRL | Qt::Key_C));
        Action* acCortar = add("acCortar", "Cortar", "cut", [this] {
            diagram::copyToClipboard(chart().selectionDiagram());
            chart().removeSelected();
            changed();
        }, selection, QKeySequence(Qt::CTRL | Qt::Key_X));
        Action* acPegar = add("acPegar", "Pegar", "paste", [this] {
            if (const std::optional<diagram::Diagram> items = diagram::diagramFromClipboard()) {
                chart().paste(*items, QPointF(20, 20));
                changed();
            }
        }, {}, QKeySequence(Qt::CTRL | Qt::Key_V));
        const auto step = [this](void (diagram::FlowChart::*AStep)()) {
            return [this, AStep] {
                (chart().*AStep)();
                changed();
            };
        };
        Action* acTraerFrente = add("acTraerFrente", "Traer al Frente", "", step(&diagram::FlowChart::bringToFront), blocks);
        Action* acEnviarFondo = add("acEnviarFondo", "Enviar al Fondo", "", step(&diagram::FlowChart::sendToBack), blocks);

        QList<QAction*> alignment;
        for (const diagram::AlignStep& al : diagram::kAlignSteps)
            alignment << add(al.action, al.caption, "", [this, how = al.how] {
                chart().align(how);
                changed();
            }, [&fc] { return fc.selectedShapes().size() > 1; });

        const auto turn = [this](double ADegrees) {
            return [this, ADegrees] {
                chart().rotateSelected(ADegrees);
                changed();
            };
        };
        Action* acGirarDerecha = add("acGirarDerecha", "Girar 90º Derecha", "", turn(-90), blocks);
        Action* acGirarIzquierda = add("acGirarIzquierda", "Girar 90º Izquierda", "", turn(90), blocks);

        Action* acFuente = add("acFuente", "Fuente", "font", [this] { acFuenteExecute(); }, selection);
        Action* acColorLinea = add("acColorLinea", "Color Linea", "", [this] { acColorLineaExecute(); }, blocks);
        Action* acSombra = add("acSombra", "Sombra", "", [this] {
            for (int id : chart().selectedShapes())
                if (diagram::Shape* s = chart().shape(id))
                    s->Look.Shadow = !s->Look.Shadow;
            changed();
        }, blocks);

        tbMenu->addActionButton(acGuardar)->setObjectName(QStringLiteral("btGuardar"));
        tbMenu->addActionButton(acEliminar)->setObjectName(QStringLiteral("btEliminar"));
        tbMenu->addSeparator();
        FormHelpers::addMenuButton(tbMenu, QStringLiteral("btEdicion"), QStringLiteral("Edición"),
                                   {acCortar, acCopiar, acPegar, nullptr, acTraerFrente, acEnviarFondo});
        FormHelpers::addMenuButton(tbMenu, QStringLiteral("btAlineacion"), QStringLiteral("Alineación"), alignment);
        QToolButton* propiedades = FormHelpers::addMenuButton(tbMenu, QStringLiteral("btPropiedades"), QStringLiteral("Propiedades"),
                                                              {acFuente, acColorLinea, acSombra, nullptr, acGirarDerecha,
                                                               acGirarIzquierda});
        auto* acPropiedades = add("acPropiedades", "Propiedades", "", [propiedades] { propiedades->showMenu(); }, {},
                                  QKeySequence(Qt::Key_F11));
        (void)acPropiedades;

        dgMain->OnSelectionChange = [this] { acManager->updateNow(); };
        dgMain->OnChange = [this] { acManager->updateNow(); };
        dgMain->OnDoubleClick = [this] { guarded([this] { editarTexto(); }); };
        dgMain->OnInsertAt = [this](const QPointF& p) {
            if (FCurrent)
                insertAt(FCurrent, p);
        };
    }

    void applyCanvasSettings()
    {
        const QColor grid(239, 239, 255);
        dgMain->setBackgroundBrush(Qt::white);
        dgMain->setFrameShape(QFrame::NoFrame);
        dgMain->setGrid(8, grid);
        dgMain->setSnapToGrid(true);
        Ruler::Style rulers = Ruler::centimetres(4);
        rulers.Background = grid;
        dgMain->setRulers(rulers);
        dgMain->setCrossIndicators(true);
    }

    // The block's own edit: its text.
    void editarTexto()
    {
        diagram::Shape* s = chart().currentShape();
        if (!s)
            return;
        QString text = s->Text;
        if (!MessageService::instance().inputQuery(caption(), QStringLiteral("Texto :"), text))
            return;
        s->Text = text;
        changed();
    }

    QString caption() const { return windowTitle(); }

    void acFuenteExecute()
    {
        diagram::FlowChart& fc = chart();
        const diagram::ShapeFont current = fc.selectionFont();
        QFont chosen = diagram::qtFont(current, dgMain->font());
        QColor color = current.Color;
        if (!FontDialogService::instance().getFontColor(chosen, color, this, QStringLiteral("Fuente")))
            return;
        fc.setSelectedFont(diagram::shapeFont(chosen, color));
        changed();
    }

    void acColorLineaExecute()
    {
        diagram::Shape* first = chart().currentShape();
        const QColor color = QColorDialog::getColor(first ? first->Line : QColor(Qt::black), this, QStringLiteral("Color Linea"));
        if (!color.isValid())
            return;
        for (int id : chart().selectedShapes())
            if (diagram::Shape* s = chart().shape(id))
                s->Line = color;
        changed();
    }

    int FCarpetaId = 0;
    int FCurrent = 0;   // the palette entry chosen last, kept for the form's life
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesDiag);
