#include "framework/formfoundation/attachments/AttachmentCards.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/CardView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/PageControl.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

QString attachmentSizeText(double ABytes)
{
    if (ABytes >= 1200000.0)
        return QStringLiteral(" (%1 MB)").arg(qint64(std::nearbyint(ABytes / 1024.0 / 1024.0)));
    return QStringLiteral(" (%1 KB)").arg(qint64(std::nearbyint(ABytes / 1024.0)));
}

QString attachmentExtension(const QString& AName)
{
    const qsizetype slash = std::max(AName.lastIndexOf(QLatin1Char('/')), AName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = AName.lastIndexOf(QLatin1Char('.'));
    const QString ext = dot > slash ? AName.mid(dot + 1) : QString();
    return ext.isEmpty() ? QStringLiteral("def") : ext;
}

void attachmentCardRow(TClientDataSet& ARow, const QString& ANameField)
{
    const TField* nombre = ARow.FindField(QStringLiteral("NombreArc"));
    const QString name = nombre ? nombre->AsString() : QString();
    if (TField* ext = ARow.FindField(QStringLiteral("Extension")))
        ext->SetAsString(attachmentExtension(name));
    if (TField* target = ARow.FindField(ANameField)) {
        const TField* tamano = ARow.FindField(QStringLiteral("Tamano"));
        const double bytes = tamano && !tamano->IsNull() ? tamano->AsFloat() : 0.0;
        target->SetAsString(name + attachmentSizeText(bytes));
    }
}

AttachmentCards::AttachmentCards(TfrmBase& AHost, QWidget* AParent) : QWidget(AParent), FHost(AHost)
{
    setObjectName(QStringLiteral("pnArchivos"));
    setMinimumHeight(90);
    dsArchivos = new TDataSource(QStringLiteral("dsArchivos"), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    pcArchivos = new PageControl(this, QStringLiteral("pcArchivos"));
    tsArchivos = pcArchivos->addSheet(QStringLiteral("tsArchivos"), QStringLiteral(" Archivos Adjuntos "));
    outer->addWidget(pcArchivos);
    auto* page = new QVBoxLayout(tsArchivos);
    page->setContentsMargins(2, 2, 2, 2);
    tvArchivos = new CardView(tsArchivos, QStringLiteral("tvArchivos"));
    tvArchivos->setCardSize(QSize(260, 28));
    tvArchivos->setFlow(QListView::LeftToRight);
    tvArchivos->setWrapping(true);
    tvArchivos->addCardField(QStringLiteral("NombreFinal"));
    tvArchivos->setDataSource(dsArchivos);
    tvArchivos->NoDataText = QStringLiteral("<No hay archivos para mostrar>");
    tvArchivos->OnDblClick = [this] {
        guarded([this] {
            if (OnOpenCard)
                OnOpenCard();
        });
    };
    // Each card's picture: the session's image named like the file's extension.
    tvArchivos->OnGetCardImage = [this](int row) {
        TdmBase* dm = FHost.dmData();
        DataSetModel* model = tvArchivos->sourceModel();
        const int column = model ? model->columnForField(QStringLiteral("Extension")) : -1;
        if (!dm || !dm->ilImages || column < 0)
            return QPixmap();
        int image = dm->getImageIndex(model->index(row, column).data(Qt::EditRole).toString().toLower());
        if (image < 0)
            image = dm->getImageIndex(QStringLiteral("def"));
        return image < 0 ? QPixmap() : dm->ilImages->pixmap(image);
    };
    page->addWidget(tvArchivos, 1);
    tArchivo = new DeferredHide({this}, 1000, this);
    tArchivo->setObjectName(QStringLiteral("tArchivo"));
    setVisible(false);
}

AttachmentCards::~AttachmentCards()
{
    if (tvArchivos)
        tvArchivos->setDataSource(nullptr);
}

void AttachmentCards::setDataSet(TClientDataSet* ARows)
{
    dsArchivos->SetDataSet(ARows);
    tvArchivos->setDataSource(dsArchivos);
}

TClientDataSet* AttachmentCards::dataSet() const
{
    return dsArchivos->DataSet();
}

void AttachmentCards::showCards()
{
    tArchivo->cancel();
    setVisible(true);
    tsArchivos->setTabVisible(true);
    tvArchivos->viewport()->update();
}

QString AttachmentCards::openFocused(TTCPClient& ACn)
{
    TClientDataSet* rows = dataSet();
    if (!rows || !rows->Active() || rows->IsEmpty())
        return QString();
    TTCPClientCall call(ACn, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("ArchivoId"), int64_t(rows->FieldByName(QStringLiteral("ArchivoId"))->AsLargeInt()));
    call->AddParam(QStringLiteral("ItemId"), int64_t(rows->FieldByName(QStringLiteral("ItemId"))->AsLargeInt()));
    // The stored name picks the file written: its name part only, inside Temp.
    return ServerFiles::downloadToTemp(call.client(), rows->FieldByName(QStringLiteral("NombreArc"))->AsString(),
                                       QStringLiteral("Archivo"), true);
}
