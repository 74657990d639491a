#include "platform/devices/ScannerSelection.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
ScannerSourceChooser* g_chooser = nullptr;
} // namespace

ScannerSourceChooser& ScannerSourceChooser::instance()
{
    static ListScannerSourceChooser list;
    return g_chooser ? *g_chooser : list;
}

void ScannerSourceChooser::setInstance(ScannerSourceChooser* chooser)
{
    g_chooser = chooser;
}

std::optional<QString> ListScannerSourceChooser::choose(QWidget* parent, const QStringList& sources)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Seleccionar Escáner"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->addItems(sources);
    list->setCurrentRow(0);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Seleccionar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->text();
}

std::optional<QString> RecordingScannerSourceChooser::choose(QWidget*, const QStringList& sources)
{
    m_offered << sources;
    if (m_answers.empty())
        return std::nullopt;   // nothing scripted: as if closed
    const std::optional<int> a = m_answers.front();
    m_answers.pop_front();
    if (!a || *a < 0 || *a >= sources.size())
        return std::nullopt;
    return sources.at(*a);
}

QStringList ScannerSelection::sources() const
{
    return ScannerService::instance().devices();
}

bool ScannerSelection::chooseSource(QWidget* parent)
{
    if (!m_selected.isEmpty())
        return true;
    const QStringList present = sources();
    if (present.isEmpty())
        return false;
    if (present.size() == 1) {
        m_selected = present.first();
        return true;
    }
    const std::optional<QString> picked = ScannerSourceChooser::instance().choose(parent, present);
    if (!picked || picked->isEmpty())
        return false;
    m_selected = *picked;
    return true;
}

std::optional<QImage> ScannerSelection::acquireOne()
{
    if (m_selected.isEmpty())
        return std::nullopt;
    ScanRequest request;
    request.Device = m_selected;
    return ScannerService::instance().scan(request);
}

QStringList FakeScannerService::devices()
{
    if (!listFailure.isEmpty())
        throw DeviceError(listFailure);
    return sources;
}

QImage FakeScannerService::scan(const ScanRequest& request)
{
    requests << request;
    if (!failure.isEmpty())
        throw DeviceError(failure);
    if (pages.isEmpty())
        throw DeviceError(QStringLiteral("El escáner no entregó ninguna imagen"));
    return pages.size() > 1 ? pages.takeFirst() : pages.first();
}
