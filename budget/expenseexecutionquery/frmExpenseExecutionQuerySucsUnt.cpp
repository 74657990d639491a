// "Seleccionar Sucursales": the branches an execution inquiry adds up, ticked from the
// company's list. Opened with the current selection ("Sucursales=" ids joined by ",")
// and one "<name>=<id>" line per branch; "Aceptar" hands back the ticked ids in list order.
#include "budget/common/BudgetExecutionInquiry.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

class TfrmExpenseExecutionQuerySucs : public TfrmBase {
public:
    explicit TfrmExpenseExecutionQuerySucs(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(kBranchChooserClass);
        setCaption(QStringLiteral("Seleccionar Sucursales"));
        resize(360, 420);
        auto* column = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcSucursales"));
        TabSheet* sheet = pages->addSheet(QStringLiteral("tsSucursales"), QStringLiteral(" Sucursales "));
        auto* inside = new QVBoxLayout(sheet);
        cbSucursal = new CheckListBox(sheet, QStringLiteral("cbSucursal"));
        inside->addWidget(cbSucursal, 1);
        cbTodos = new QCheckBox(QStringLiteral("Marcar / desmarcar Todos"), sheet);
        cbTodos->setObjectName(QStringLiteral("cbTodos"));
        inside->addWidget(cbTodos);
        column->addWidget(pages, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        btAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
        btAceptar->setObjectName(QStringLiteral("btAceptar"));
        btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
        btCancelar->setObjectName(QStringLiteral("btCancelar"));
        buttons->addWidget(btAceptar);
        buttons->addWidget(btCancelar);
        column->addLayout(buttons);
        connect(cbTodos, &QCheckBox::clicked, this, guardedSlot([this](bool) { cbTodosClick(); }));
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        connect(btCancelar, &QPushButton::clicked, this, guardedSlot([this](bool) { setModalResult(mrCancel); }));
        setFocusCtl(cbSucursal);
    }

    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        QSet<qint64> chosen;
        for (const QString& id : AParams.values(QStringLiteral("Sucursales")).split(QLatin1Char(','), Qt::SkipEmptyParts))
            chosen.insert(id.trimmed().toLongLong());
        for (int i = 0; i < AParams.count(); ++i) {
            const QString line = AParams[i];
            // The name may hold "=" itself: the id is what follows the last one.
            const int eq = line.lastIndexOf(QLatin1Char('='));
            if (eq < 0 || line.left(eq).compare(QLatin1String("Sucursales"), Qt::CaseInsensitive) == 0)
                continue;
            const qint64 id = line.mid(eq + 1).trimmed().toLongLong();
            const int item = cbSucursal->addItem(line.left(eq), QString::number(id), chosen.contains(id));
            cbSucursal->setItemTag(item, id);
        }
    }

    void cbTodosClick()
    {
        for (int i = 0; i < cbSucursal->count(); ++i)
            cbSucursal->setChecked(i, cbTodos->isChecked());
    }

    void btAceptarClick()
    {
        QStringList ids;
        for (int i = 0; i < cbSucursal->count(); ++i)
            if (cbSucursal->Checked(i))
                ids << QString::number(cbSucursal->ItemTag(i));
        AddResultParam(QStringLiteral("Sucursales"), ids.join(QLatin1Char(',')), true);
        setModalResult(mrOk);
    }

    CheckListBox* cbSucursal = nullptr;
    QCheckBox* cbTodos = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmExpenseExecutionQuerySucs);
