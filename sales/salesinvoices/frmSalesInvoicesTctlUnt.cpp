// "Venta P.O.S.": the floor map of the restaurant or shop as the map designer drew it,
// the tables with an open point-of-sale invoice marked, the touch point of sale opened
// for the table touched, and the sub-maps (other rooms or areas) walked in and back.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/diagram/DiagramView.h"
#include "sales/salesinvoices/ScaleReader.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QBuffer>
#include <QHash>
#include <QSet>
#include <QPointer>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldLargeInt;
using FormHelpers::fieldText;

namespace floormap {

// The map a sub-map block leads to: the number before the first "." of its text (0,
// none, when there is no "." or no number there).
inline int subMapId(const QString& AText)
{
    const int dot = AText.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    bool ok = false;
    const int id = AText.left(dot).trimmed().toInt(&ok);
    return ok ? id : 0;
}

// The designer's kind of a block that leads to another map ("Sub Proceso").
constexpr int kSubMapa = 8;

} // namespace floormap

class TfrmSalesInvoicesTctl : public TfrmBase {
public:
    explicit TfrmSalesInvoicesTctl(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesTctl"));
        setCaption(QStringLiteral("Venta P.O.S."));
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        acAtras = acManager->addAction(QStringLiteral("acAtras"), QStringLiteral("Atras"), this);
        acAtras->setHint(QStringLiteral("Proceso Anterior"));
        acAtras->setProperty("imageName", QStringLiteral("back"));
        acAtras->setExecuteHandler([this](Action&) { acAtrasExecute(); });
        acAtras->setUpdateHandler([this](Action& a) { a.setEnabled(dmLocal && dmLocal->tbArchivo->Active()
                                                                    && dmLocal->tbArchivo->RecordCount() > 1); });
        tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
        tbMenu->setWindowTitle(QStringLiteral("Venta POS"));
        tbMenu->addAction(acAtras);
        v->addWidget(tbMenu);
        dgMain = new DiagramView(this, QStringLiteral("dgMain"));
        dgMain->setBackgroundBrush(Qt::white);
        dgMain->setFrameShape(QFrame::NoFrame);
        dgMain->setRenderHint(QPainter::Antialiasing, true);
        dgMain->OnShapeClick = [this](const diagram::Shape& s) {
            const diagram::Shape shape = s;   // the diagram may be replaced meanwhile
            guarded([&] { dgMainDControlClick(shape); });
        };
        dgMain->OnGetShapeCursor = [](const diagram::Shape& s) {
            return s.Text.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor;
        };
        v->addWidget(dgMain, 1);
    }

    void doCreateForm(StringList&) override
    {
        QList<QAction*> actions{acAtras};
        FormHelpers::setActionImages(dmData(), actions);
        dmLocal = salesdlg::ownData(*this);
        prepararBalanza();
        FPuestoPOS = GetPCName();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getMapaPuntoVta"), QStringLiteral("TInventar"));
            call->getDataSet(dmLocal->tbArchivo, nullptr, QStringLiteral("result"), true);
        }
        // The rows answered are the history already: the start map is not added again. A
        // reply without them shows no map.
        if (dmLocal->tbArchivo->Active())
            dmLocal->tbArchivo->First();
        CargarDiagramaInt(fieldInt(dmLocal->tbArchivo, QStringLiteral("CarpetaId")), false);
    }

    // Shows a map; with AHistory it goes on the history that "Atras" walks back.
    void CargarDiagramaInt(int ACarpetaId, bool AHistory)
    {
        if (ACarpetaId == 0)
            return;
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDiagramaRestaurante"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("CarpetaId"), ACarpetaId);
            // This map's folder only: a reply without it is the map asked for, never the one before.
            takeReplyTable(call.client(), dmLocal->tbRegistro, nullptr, QStringLiteral("Proceso"));
            call->getStream(buffer, QStringLiteral("Diagrama"), false);
        }
        diagram::Diagram map = bytes.isEmpty() ? diagram::Diagram{} : diagram::loadDiagram(bytes);
        FColores.clear();
        for (const diagram::Shape& s : map.Shapes)
            FColores.insert(s.Id, s.Line);
        FMapa = std::move(map);
        FCarpetaId = fieldInt(dmLocal->tbRegistro, QStringLiteral("CarpetaId"));
        if (FCarpetaId == 0)
            FCarpetaId = ACarpetaId;
        if (AHistory) {
            TClientDataSet* history = dmLocal->tbArchivo;
            TFieldDefs defs;
            defs.Add(QStringLiteral("CarpetaId"), ftInteger);
            ensureFields(*history, defs);
            if (!history->Active())
                history->CreateDataSet();
            history->Append();
            history->FieldByName(QStringLiteral("CarpetaId"))->SetAsInteger(FCarpetaId);
            history->Post();
        }
        doUpdateForm();
    }

    // The open invoices and the marks of their tables.
    void doUpdateForm()
    {
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturasVentaPOS"), QStringLiteral("TInventar"));
            // Only this reply's open invoices mark and open tables: never those read before.
            takeReplyRows(call.client(), dmLocal->tbFacturas, dmLocal->tbFacturasfld);
        }
        const QSet<QString> ocupadas = mesasOcupadas();
        for (diagram::Shape& s : FMapa.Shapes) {
            const bool marcada = !s.Text.isEmpty() && ocupadas.contains(s.Text);
            s.Line = marcada ? QColor(Qt::green) : FColores.value(s.Id, s.Line);
            s.LineWidth = marcada ? 4 : 1;
        }
        dgMain->setDiagram(FMapa);
        acManager->updateNow();
    }
    void doUpdateForm(StringList&) override
    {
        if (dmLocal)
            doUpdateForm();
    }

    void dgMainDControlClick(const diagram::Shape& AShape)
    {
        const QString texto = AShape.Text;
        if (texto.isEmpty())
            return;
        if (AShape.Look.Tag == floormap::kSubMapa) {
            CargarDiagramaInt(floormap::subMapId(texto), true);
            return;
        }
        QString tipo;
        qint64 documento = 0;
        TClientDataSet* facturas = dmLocal->tbFacturas;
        if (facturas->Active() && facturas->FindField(QStringLiteral("Soporte"))
            && facturas->Locate(QStringLiteral("Soporte"), texto)) {
            tipo = fieldText(facturas, QStringLiteral("TipoDocId"));
            documento = fieldLargeInt(facturas, QStringLiteral("Documento"));
        }
        StringList params{QStringLiteral("OrigenId=POS"), QStringLiteral("PuestoPOS=") + FPuestoPOS,
                          QStringLiteral("TipoDocId=") + tipo, QStringLiteral("Documento=%1").arg(documento),
                          QStringLiteral("Soporte=") + texto};
        QPointer<TfrmSalesInvoicesTctl> self(this);
        OpenNewForm(QStringLiteral("SALESINVOICESPOS"), QStringLiteral("TfrmSalesInvoicesFcTl"), &params,
                    [self](QObject*, StringList&) {
                        if (self)
                            guarded([&] { self->doUpdateForm(); });
                    },
                    true);
    }

    void acAtrasExecute()
    {
        TClientDataSet* history = dmLocal->tbArchivo;
        if (!history->Active() || history->RecordCount() < 2)
            return;
        history->SetRecNo(history->RecordCount() - 1);
        CargarDiagramaInt(history->FieldByName(QStringLiteral("CarpetaId"))->AsInteger(), false);
        history->Last();
        history->Delete();
        acManager->updateNow();
    }

    TdmSalesInvoices* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    Action* acAtras = nullptr;
    ToolBar* tbMenu = nullptr;
    DiagramView* dgMain = nullptr;
    int FCarpetaId = 0;
    QString FPuestoPOS;

private:
    QSet<QString> mesasOcupadas() const
    {
        QSet<QString> out;
        TClientDataSet* facturas = dmLocal->tbFacturas;
        if (facturas->Active() && facturas->FindField(QStringLiteral("Soporte")))
            FormHelpers::forEachRow(*facturas, [&] { out.insert(fieldText(facturas, QStringLiteral("Soporte"))); });
        return out;
    }

    // The scale's port prepared from its settings as the documents list does, and left
    // closed: the weight the point of sale shows comes from the list's reader.
    void prepararBalanza()
    {
        FBalanza = new ScaleReader(*dmData(), this);
        try {
            FBalanza->VerificarParamsPort();
        } catch (const std::exception& e) {
            const auto* app = dynamic_cast<const AppError*>(&e);
            ShowMessage(QStringLiteral("No ha presentado un error al configurar los parámetros de la balanza. Verifique los "
                                       "parámetros de comunicación. ")
                        + (app ? app->message() : QString::fromUtf8(e.what())));
        }
    }

    ScaleReader* FBalanza = nullptr;
    diagram::Diagram FMapa;
    QHash<int, QColor> FColores;   // each block's own pen colour
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesTctl);
