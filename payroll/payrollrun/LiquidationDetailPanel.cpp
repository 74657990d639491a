#include "payroll/payrollrun/LiquidationDetailPanel.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "payroll/payrollrun/ConceptColumns.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

struct DetailColumn {
    const char* field;
    const char* caption;
    bool amount;
};

const DetailColumn kDetailColumns[] = {
    {"CodigoConc", "Concepto", false},         {"NombreConc", "Descripción del Concepto", false},
    {"Cantidad", "Cantidad", true},            {"Devengado", "Devengado", true},
    {"Descuento", "Descuento", true},          {"ValorEmpr", "Provisión/Aporte", true},
    {"ValorBase", "Base Liquidación", true},   {"SaldoCredito", "Saldo Crédito", true},
    {"Descripcion", "Descripción", false},
};

} // namespace

LiquidationDetailPanel::LiquidationDetailPanel(QWidget* AParent, TDataSource* ATotals) : QWidget(AParent)
{
    setObjectName(QStringLiteral("pnDetalle"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("spLog"));
    v->addWidget(split, 1);

    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tvDetalle = new GridView(split, QStringLiteral("tvDetalle"));
    for (const DetailColumn& c : kDetailColumns) {
        GridColumn* col = tvDetalle->addColumn(QStringLiteral("tvDetalle") + QLatin1String(c.field), QLatin1String(c.field),
                                               QString::fromUtf8(c.caption));
        if (c.amount) {
            col->DisplayFormat = ConceptColumns::kFormat;
            col->Alignment = Qt::AlignRight | Qt::AlignVCenter;
            col->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
        }
    }
    mmLiquidaLog = new Memo(split, QStringLiteral("mmLiquidaLog"));
    mmLiquidaLog->setReadOnly(true);
    mmLiquidaLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmLiquidaLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    mmLiquidaLog->setDataBinding(dsDetalle, QStringLiteral("LiquidaLog"));
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    if (ATotals) {
        auto* totals = new QHBoxLayout;
        totals->addStretch(1);
        const auto total = [&](const char* caption, const char* name, const char* field) {
            totals->addWidget(new QLabel(QString::fromUtf8(caption), this));
            auto* value = new Label(QString(), this, QLatin1String(name));
            value->setMinimumWidth(110);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setDataBinding(ATotals, QLatin1String(field));
            totals->addWidget(value);
            totals->addSpacing(12);
            return value;
        };
        lbDevengados = total("Devengados :", "lbDevengados", "Devengados");
        lbDescuentos = total("Descuentos :", "lbDescuentos", "Descuentos");
        lbNetoPagar = total("Neto a Pagar :", "lbNetoPagar", "NetoPagar");
        v->addLayout(totals);
    }
    tDetalle = new DeferredHide({this}, 1000, this);
    tDetalle->setObjectName(QStringLiteral("tDetalle"));
    setVisible(false);
}

LiquidationDetailPanel::~LiquidationDetailPanel()
{
    // The grid and the log let go of the lines before the data module frees them.
    tvDetalle->setDataSource(nullptr);
    dsDetalle->SetDataSet(nullptr);
}

void LiquidationDetailPanel::showDetail(TTCPClient& ACn, TClientDataSet& ADetalle, int APeriodoId, int APlanillaId,
                                        qint64 AContratoId)
{
    tDetalle->cancel();
    if (ADetalle.Active())
        ADetalle.SetIndexFieldNames(QString());
    {
        TTCPClientCall call(ACn, QStringLiteral("getDetalleLiqContrato"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("PeriodoId"), APeriodoId);
        call->AddParam(QStringLiteral("PlanillaId"), APlanillaId);
        call->AddParam(QStringLiteral("ContratoId"), int64_t(AContratoId));
        // A liquidation without lines shows none, not those of the row shown before.
        takeReplyTable(call.client(), &ADetalle, nullptr, QStringLiteral("result"), true);
    }
    if (ADetalle.Active()) {
        ADetalle.SetIndexFieldNames(QStringLiteral("CodigoConc"));
        ADetalle.First();
    }
    dsDetalle->SetDataSet(&ADetalle);
    tvDetalle->setDataSource(dsDetalle);
    show();
}

void LiquidationDetailPanel::ownerRowChanged()
{
    tDetalle->request();
}
