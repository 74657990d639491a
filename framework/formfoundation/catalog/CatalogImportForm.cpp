#include "framework/formfoundation/catalog/CatalogImportForm.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* importHelp(const QString& text, QWidget* parent)
{
    auto* help = new QLabel(text, parent);
    help->setWordWrap(true);
    return help;
}

// The button runs the action and follows its enabled state; with a caption of its own it
// keeps that caption whatever the action's.
void actionButton(QToolButton* AButton, Action* AAction, const QString& ACaption)
{
    AButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (ACaption.isEmpty()) {
        AButton->setDefaultAction(AAction);
        return;
    }
    AButton->setText(ACaption);
    AButton->setEnabled(AAction->isEnabled());
    QObject::connect(AAction, &QAction::changed, AButton, [AButton, AAction] { AButton->setEnabled(AAction->isEnabled()); });
    QObject::connect(AButton, &QToolButton::clicked, AAction, [AAction] { AAction->trigger(); });
}

} // namespace

CatalogImportSpec::~CatalogImportSpec() = default;

CatalogImportForm::CatalogImportForm(const CatalogImportSpec& ASpec, QObject* AOwner) : TfrmBase(AOwner), FSpec(ASpec)
{
    setCaption(FSpec.caption);
    resize(620, 360);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    pnForma->resize(560, 300);
    // The boxes sit on the pop-up itself, or on its one page.
    QWidget* body = pnForma;
    auto* v = new QVBoxLayout(pnForma);
    if (!FSpec.page.isEmpty()) {
        auto* pages = new PageControl(pnForma, QStringLiteral("pcImportar"));
        v->addWidget(pages);
        body = tsImportar = pages->addSheet(QStringLiteral("tsImportar"), FSpec.page);
        v = new QVBoxLayout(body);
    }
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    if (!FSpec.heading.isEmpty()) {
        lbTitulo = new QLabel(FSpec.heading, pnForma);
        lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
        lbTitulo->setAlignment(Qt::AlignCenter);
        QFont bold = lbTitulo->font();
        bold.setBold(true);
        lbTitulo->setFont(bold);
        static_cast<QVBoxLayout*>(pnForma->layout())->insertWidget(0, lbTitulo);
    }

    lbPlano = new QLabel(QStringLiteral("<u>%1</u>").arg(FSpec.templateLink.toHtmlEscaped()), body);
    lbPlano->setObjectName(QStringLiteral("lbPlano"));
    lbPlano->setCursor(Qt::PointingHandCursor);
    FormHelpers::onLeftClick(lbPlano, [this] { lbPlanoClick(); });
    lbPlano->setVisible(!FSpec.templateFile.isEmpty());
    v->addWidget(lbPlano);

    gbArchivo = new QGroupBox(FSpec.fileGroup, body);
    gbArchivo->setObjectName(QStringLiteral("gbArchivo"));
    auto* file = new QGridLayout(gbArchivo);
    lbArchivo = importHelp(FSpec.fileHelp, gbArchivo);
    lbArchivo->setObjectName(QStringLiteral("lbArchivo"));
    file->addWidget(lbArchivo, 0, 0, 1, 3);
    file->addWidget(new QLabel(FSpec.fileLabel, gbArchivo), 1, 0);
    edOrigen = new QLineEdit(gbArchivo);
    edOrigen->setObjectName(QStringLiteral("edOrigen"));
    file->addWidget(edOrigen, 1, 1);
    btOrigen = new QToolButton(gbArchivo);
    btOrigen->setObjectName(QStringLiteral("btOrigen"));
    btOrigen->setText(QStringLiteral("..."));
    file->addWidget(btOrigen, 1, 2);
    acCargar = acManager->addAction(QStringLiteral("acCargar"), FSpec.loadCaption, this);
    acCargar->setExecuteHandler([this](Action&) { acCargarExecute(); });
    acCargar->setUpdateHandler([this](Action& a) { a.setEnabled(!edOrigen->text().trimmed().isEmpty()); });
    btCargar = new QToolButton(gbArchivo);
    btCargar->setObjectName(QStringLiteral("btCargar"));
    actionButton(btCargar, acCargar, FSpec.loadButton);
    file->addWidget(btCargar, 2, 2);
    v->addWidget(gbArchivo);
    connect(btOrigen, &QToolButton::clicked, this, [this] {
        const QString title = FSpec.fileDialogTitle.isEmpty() ? FSpec.fileGroup : FSpec.fileDialogTitle;
        const QString path = MessageService::instance().getOpenFileName(title, QString(), FSpec.fileFilter);
        if (!path.isEmpty())
            edOrigen->setText(path);
    });
    connect(edOrigen, &QLineEdit::textChanged, this, [this] { acManager->updateNow(); });

    if (!FSpec.clipboardHelp.isEmpty()) {
        auto* gbPortapapeles = new QGroupBox(body);
        gbPortapapeles->setObjectName(QStringLiteral("gbPortapapeles"));
        auto* clip = new QGridLayout(gbPortapapeles);
        lbPortapapeles = importHelp(FSpec.clipboardHelp, gbPortapapeles);
        lbPortapapeles->setObjectName(QStringLiteral("lbPortapapeles"));
        clip->addWidget(lbPortapapeles, 0, 0, 1, 2);
        clip->addWidget(new QLabel(QStringLiteral("Portapapeles :"), gbPortapapeles), 1, 0);
        acPegar = acManager->addAction(QStringLiteral("acPegar"), FSpec.pasteCaption, this);
        btPegar = new QToolButton(gbPortapapeles);
        btPegar->setObjectName(QStringLiteral("btPegar"));
        actionButton(btPegar, acPegar, FSpec.pasteButton);
        clip->addWidget(btPegar, 1, 1);
        v->addWidget(gbPortapapeles);
        acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
        // A clipboard that cannot be asked leaves the button as it was.
        acPegar->setUpdateHandler([](Action& a) {
            try {
                a.setEnabled(ClipboardService::instance().hasText());
            } catch (...) {
            }
        });
        connect(&ClipboardService::instance(), &ClipboardService::changed, this, [this] { acManager->updateNow(); });
    }
    ShowLikeForm(pnForma);
}

CatalogImportForm::~CatalogImportForm() = default;

void CatalogImportForm::doCreateForm(StringList& AParams)
{
    dmLocal = new ModuleData(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
    tbCargue = dmLocal->addDataSet(DataSetSpec{QStringLiteral("tbCargue"), {}, {}, {}});
    tbTrabajo = dmLocal->addDataSet(DataSetSpec{QStringLiteral("tbTrabajo"), {}, {}, {}});
    if (!FSpec.variantLine.isEmpty()) {
        const QString kind = AParams.values(FSpec.variantLine).trimmed();
        for (const auto& [value, variant] : FSpec.variants)
            if (variant && value == kind) {
                FSpec = *variant;
                applyTexts();
                break;
            }
    }
    if (!FSpec.sideMember.isEmpty())
        tbAdicional = dmLocal->addDataSet(DataSetSpec{QStringLiteral("tbAdicional"), {}, {}, {}});
    for (const QString& key : FSpec.leadKeys) {
        if (FSpec.textKeys.contains(key)) {
            FLead.append({key, AParams.values(key).trimmed()});
            continue;
        }
        bool ok = false;
        if (FSpec.wideKeys.contains(key)) {
            const qint64 v = AParams.values(key).trimmed().toLongLong(&ok);
            FLead.append({key, ok ? v : qint64(0)});
            continue;
        }
        const int v = AParams.values(key).trimmed().toInt(&ok);
        FLead.append({key, ok ? v : 0});
    }
    acManager->updateNow();
}

QList<std::pair<QString, QVariant>> CatalogImportForm::lead() const
{
    return FLead;
}

ServerImport::ImportSides CatalogImportForm::sides() const
{
    if (!tbAdicional)
        return {};
    return {{FSpec.sideMember, tbAdicional}};
}

void CatalogImportForm::acCargarExecute()
{
    const QString path = edOrigen->text().trimmed();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No fue posible leer el archivo ") + path);
    if (FSpec.maxFileBytes > 0 && file.size() > FSpec.maxFileBytes)
        throw FileError(QStringLiteral("El archivo %1 supera el tamaño máximo permitido de %2 MB")
                            .arg(path)
                            .arg(FSpec.maxFileBytes / (1024 * 1024)));
    const QByteArray payload = file.readAll();
    if (!dmLocal || !dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    ServerImport::run(*dmLocal->svrCont, FSpec.import, payload, lead(), *tbCargue, *tbTrabajo, sides());
    finish();
}

void CatalogImportForm::acPegarExecute()
{
    if (!dmLocal || !dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    if (ServerImport::paste(*dmLocal->svrCont, FSpec.import, ClipboardService::instance(), lead(), *tbCargue, *tbTrabajo,
                            sides())
            .cancelled)
        return;
    finish();
}

void CatalogImportForm::finish()
{
    if (!FSpec.closeOnLoad)
        return;
    Results().clear();
    if (tbAdicional)
        AddResultParam(FSpec.sideResult, tbAdicional);
    AddResultParam(FSpec.resultName, tbCargue);
    if (FSpec.resultOperacion >= 0)
        AddResultParam(QStringLiteral("Operacion"), FSpec.resultOperacion);
    // The rows are stored by now: an opener that fails to take them says so, and the
    // import never stays open to load them a second time.
    CloseSaved(mrOk);
}

void CatalogImportForm::applyTexts()
{
    setCaption(FSpec.caption);
    if (tsImportar)
        tsImportar->setCaption(FSpec.page);
    gbArchivo->setTitle(FSpec.fileGroup);
    lbArchivo->setText(FSpec.fileHelp);
    if (lbPortapapeles)
        lbPortapapeles->setText(FSpec.clipboardHelp);
    if (FSpec.loadButton.isEmpty())
        acCargar->setText(FSpec.loadCaption);
    else
        btCargar->setText(FSpec.loadButton);
    if (acPegar && FSpec.pasteButton.isEmpty())
        acPegar->setText(FSpec.pasteCaption);
    else if (btPegar)
        btPegar->setText(FSpec.pasteButton);
}

QString CatalogImportForm::lbPlanoClick()
{
    if (FSpec.templateFile.isEmpty() || !dmLocal || !dmLocal->svrCont)
        return QString();
    QString written;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFormatoFile"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("FileName"), FSpec.templateFile);
        written = ServerFiles::downloadAsNew(call.client(), FSpec.templateName.isEmpty() ? FSpec.caption : FSpec.templateName,
                                             QStringLiteral("xlsx"), QStringLiteral("file"), true, false);
    }
    // A server without this template sends no file (or an empty one): an empty sheet
    // opened would look like a template with no columns.
    if (QFileInfo(written).size() <= 0) {
        QFile::remove(written);
        throw AppError(kMissingTemplate);
    }
    verArchivo(written);
    return written;
}

CatalogImportRegistrar::CatalogImportRegistrar(const char* AClassName, const CatalogImportSpec& ASpec)
{
    const CatalogImportSpec* spec = &ASpec;
    const QString name = QString::fromLatin1(AClassName);
    FormRegistry::registerClass(
        name,
        [spec, name](QObject* owner) -> TfrmBase* {
            auto* form = new CatalogImportForm(*spec, owner);
            form->setObjectName(name.mid(1));
            form->setFormClassName(name);
            return form;
        },
        FormRegistry::originOf(this));
}
