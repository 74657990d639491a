#include "accounting/accountingvouchers/VoucherHeaderPanel.h"

#include "accounting/vouchercommon/VoucherRules.h"
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

bool zero(const GridRecord& r, const char* a, const char* b)
{
    const QVariant x = r.Values(QLatin1String(a));
    const QVariant y = r.Values(QLatin1String(b));
    const auto none = [](const QVariant& v) { return !v.isValid() || v.isNull() || v.toDouble() == 0.0; };
    return none(x) && none(y);
}

} // namespace

VoucherHeaderPanel::VoucherHeaderPanel(QWidget* APanel, TDataSource* ADocumento, QLabel* AEstado, QWidget* AAnexo)
        : lbEstado(AEstado), imAnexo(AAnexo), m_panel(APanel), m_ds(ADocumento)
{
    auto* grid = new QGridLayout(APanel);
    grid->setContentsMargins(8, 6, 8, 6);
    const auto caption = [APanel](const char* text) { return new QLabel(QString::fromUtf8(text), APanel); };

    grid->addWidget(caption("Documento :"), 0, 0);
    auto* key = new QHBoxLayout;
    key->addWidget(value("dbTipoDocId", "TipoDocId"));
    key->addWidget(value("dbDocumento", "Documento"));
    key->addStretch(1);
    grid->addLayout(key, 0, 1);
    grid->addWidget(caption("Descripción :"), 1, 0, Qt::AlignTop);
    Label* descripcion = value("dbDescripcion", "Descripcion");
    descripcion->setWordWrap(true);
    grid->addWidget(descripcion, 1, 1);
    grid->addWidget(caption("Tercero :"), 2, 0);
    lbTercero = new QLabel(APanel);
    lbTercero->setObjectName(QStringLiteral("lbTercero"));
    grid->addWidget(lbTercero, 2, 1);
    grid->addWidget(caption("Soporte :"), 3, 0);
    grid->addWidget(value("dbSoporte", "Soporte"), 3, 1);
    grid->addWidget(caption("Fecha :"), 4, 0);
    fechaRow = new QHBoxLayout;
    fechaRow->addWidget(value("dbFechaDoc", "FechaDoc"));
    fechaRow->addWidget(AAnexo);
    fechaRow->addStretch(1);
    grid->addLayout(fechaRow, 4, 1);
    grid->setColumnStretch(1, 1);

    grid->addWidget(AEstado, 0, 2, 1, 2, Qt::AlignRight);
    grid->addWidget(caption("Total Débito :"), 1, 2);
    grid->addWidget(value("dbDebitos", "Debitos"), 1, 3, Qt::AlignRight);
    grid->addWidget(caption("Total Crédito :"), 2, 2);
    grid->addWidget(value("dbCreditos", "Creditos"), 2, 3, Qt::AlignRight);
    lbDiferencia = caption("Diferencia :");
    lbDiferencia->setObjectName(QStringLiteral("lbDiferencia"));
    grid->addWidget(lbDiferencia, 3, 2);
    lbSaldo = new QLabel(APanel);
    lbSaldo->setObjectName(QStringLiteral("lbSaldo"));
    grid->addWidget(lbSaldo, 3, 3, Qt::AlignRight);

    pnMoneda = new QWidget(APanel);
    pnMoneda->setObjectName(QStringLiteral("pnMoneda"));
    auto* foreign = new QGridLayout(pnMoneda);
    foreign->setContentsMargins(0, 0, 0, 0);
    foreign->addWidget(value("dbDebitoMon", "DebitoMon"), 0, 0, Qt::AlignRight);
    foreign->addWidget(value("dbMonedaId1", "MonedaId"), 0, 1);
    foreign->addWidget(value("dbCreditoMon", "CreditoMon"), 1, 0, Qt::AlignRight);
    foreign->addWidget(value("dbMonedaId2", "MonedaId"), 1, 1);
    lbSaldoMon = new QLabel(pnMoneda);
    lbSaldoMon->setObjectName(QStringLiteral("lbSaldoMon"));
    foreign->addWidget(lbSaldoMon, 2, 0, Qt::AlignRight);
    grid->addWidget(pnMoneda, 1, 4, 3, 1);
}

Label* VoucherHeaderPanel::value(const char* AName, const char* AField) const
{
    auto* l = new Label(QString(), m_panel, QLatin1String(AName));
    l->setDataBinding(m_ds, QLatin1String(AField));
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
}

void VoucherHeaderPanel::showHeader(TClientDataSet& ADoc) const
{
    const auto header = [&ADoc](const char* name) { return FormHelpers::fieldText(&ADoc, QLatin1String(name)); };
    pnMoneda->setVisible(header("MonedaId") != header("MonedaEmp"));
    imAnexo->setVisible(header("AnexosId").toLongLong() > 0);
    lbEstado->setText(VoucherRules::stateCaption(header("Estado")));
    const QString nit = header("NumeroNit");
    const QString nombre = header("NombreTerc");
    lbTercero->setText(nit.isEmpty() && nombre.isEmpty() ? QString() : nit + QStringLiteral(" - ") + nombre);
}

void VoucherHeaderPanel::showTotals(TClientDataSet* ADoc) const
{
    const bool has = ADoc && ADoc->Active() && !ADoc->IsEmpty();
    const auto amount = [&](const char* name) {
        TField* f = has ? ADoc->FindField(QLatin1String(name)) : nullptr;
        return f ? f->AsCurrency() : Currency();
    };
    const VoucherRules::TotalsLook look
        = VoucherRules::totalsLook(amount("Debitos"), amount("Creditos"), amount("DebitoMon"), amount("CreditoMon"));
    lbDiferencia->setVisible(!look.balanced);
    lbSaldo->setText(has ? look.difference : QString());
    lbSaldoMon->setText(has ? look.differenceMon : QString());
    const QString style = QStringLiteral("color: %1;").arg(look.color.name());
    for (const char* name : {"dbDebitos", "dbCreditos", "lbSaldo", "dbDebitoMon", "dbCreditoMon", "lbSaldoMon",
             "dbMonedaId1", "dbMonedaId2"})
        if (auto* l = m_panel->findChild<QLabel*>(QLatin1String(name)))
            l->setStyleSheet(style);
}

void VoucherHeaderPanel::restoreBooks(QComboBox& ACombo, TClientDataSet& ADoc, const std::function<void(int)>& AChange)
{
    TField* inicioNiif = ADoc.Active() && !ADoc.IsEmpty() ? ADoc.FindField(QStringLiteral("InicioNIIF")) : nullptr;
    const bool keepsNiif = inicioNiif && !inicioNiif->IsNull() && inicioNiif->AsDateTime().isValid()
        && inicioNiif->AsDateTime().date() > QDate(1899, 12, 30);
    const int index = VoucherRules::bookIndex(
        ReadFromRegister(VoucherRules::kBooksControl, VoucherRules::kBooksProperty), keepsNiif, ACombo.count());
    if (ACombo.currentIndex() == index)
        AChange(index);
    else
        ACombo.setCurrentIndex(index);
}

void VoucherHeaderPanel::applyBooks(GridView& AGrid, int AIndex, bool AForeign, const QStringList& AMainExtra)
{
    const VoucherRules::BookColumns shown = VoucherRules::bookColumns(AIndex, AForeign);
    QStringList main{QStringLiteral("tvDetalleCuentaId"), QStringLiteral("tvDetalleDebitoMon"),
        QStringLiteral("tvDetalleCreditoMon")};
    main << AMainExtra;
    for (const QString& name : main)
        AGrid.columnByName(name)->setVisible(shown.main);
    for (const char* name : {"tvDetalleDebito", "tvDetalleCredito"})
        AGrid.columnByName(QLatin1String(name))->setVisible(shown.company);
    for (const char* name : {"tvDetalleCuentaNIF", "tvDetalleDebitoNIF", "tvDetalleCreditoNIF"})
        AGrid.columnByName(QLatin1String(name))->setVisible(shown.second);
    if (AIndex >= 0)
        SaveToRegister(VoucherRules::kBooksControl, VoucherRules::kBooksProperty, QString::number(AIndex));
}

void VoucherHeaderPanel::blankAccountsWithoutAmounts(GridView& AGrid)
{
    AGrid.columnByName(QStringLiteral("tvDetalleCuentaId"))->OnGetDisplayText = [](const GridRecord& r, QString& t) {
        if (zero(r, "Debito", "Credito"))
            t.clear();
    };
    AGrid.columnByName(QStringLiteral("tvDetalleCuentaNIF"))->OnGetDisplayText = [](const GridRecord& r, QString& t) {
        if (zero(r, "DebitoNIF", "CreditoNIF"))
            t.clear();
    };
}
