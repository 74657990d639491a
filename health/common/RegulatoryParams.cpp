#include "health/common/RegulatoryParams.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/MonthMath.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace RegulatoryParams {

std::pair<QDate, QDate> previousMonth(const QDate& today)
{
    const QDate prior = MonthMath::incMonth(today, -1);
    return {MonthMath::firstDayOfMonth(prior), MonthMath::lastDayOfMonth(prior)};
}

void presetPreviousMonth(DateEdit& AFechaIni, DateEdit& AFechaFin, const QDate& today)
{
    const auto [first, last] = previousMonth(today);
    AFechaIni.setDate(QDateTime(first, QTime(0, 0)));
    AFechaFin.setDate(QDateTime(last, QTime(0, 0)));
}

void presetSessionSite(TdmBase& ADm, LookupComboBox& ASede, QLabel* ANombre)
{
    const qint64 sede = ADm.sessionValue(QStringLiteral("SedeId")).toLongLong();
    if (sede <= 0)
        return;
    ASede.setTag(sede);
    if (const QVariant codigo = ADm.sessionValue(QStringLiteral("CodigoSede")); codigo.isValid())
        ASede.setEditValue(codigo.toString());
    if (const QVariant nombre = ADm.sessionValue(QStringLiteral("NombreSede")); nombre.isValid() && ANombre)
        ANombre->setText(nombre.toString());
}

void loadRegimes(TTCPClient& ACn, TClientDataSet& AWork, CheckComboBox& ARegimen)
{
    {
        TTCPClientCall call(ACn, QStringLiteral("getRegimenes"), QStringLiteral("THospital"));
        call->getDataSet(&AWork);
    }
    ARegimen.clear();
    TField* nombre = AWork.Active() ? AWork.FindField(QStringLiteral("NombreReg")) : nullptr;
    TField* codigo = AWork.Active() ? AWork.FindField(QStringLiteral("Regimen")) : nullptr;
    if (!nombre || !codigo)
        return;
    for (AWork.First(); !AWork.Eof(); AWork.Next())
        ARegimen.addItem(nombre->AsString(), codigo->AsString());
}

QString checkedRegimes(CheckComboBox& ARegimen, TClientDataSet& AParams, const QString& AField)
{
    const QString list = ARegimen.quotedCheckedValues();
    const int size = AParams.FieldByName(AField)->Size();
    if (size > 0 && list.size() > size)
        RaiseException(&ARegimen, tooManyItemsText(QStringLiteral("Régimen(es)")));
    return list;
}

LookupComboBox* PanelRows::codeCombo(const char* AName) const
{
    auto* c = new LookupComboBox(FParent, QString::fromLatin1(AName));
    c->Properties().CharCase = TEditCharCase::ecUpperCase;
    return c;
}

CalcEdit* PanelRows::wholeNumber(const char* AName) const
{
    auto* c = new CalcEdit(FParent, QString::fromLatin1(AName));
    c->setDisplayFormat(QStringLiteral("0"));
    c->setDecimals(0);
    return c;
}

QLabel* PanelRows::nameLabel(const char* AName) const
{
    auto* l = new QLabel(FParent);
    l->setObjectName(QString::fromLatin1(AName));
    return l;
}

void PanelRows::caption(const QString& AText, QWidget* ABuddy, int AColumn)
{
    auto* l = new QLabel(AText, FParent);
    l->setBuddy(ABuddy);
    FGrid->addWidget(l, FRow, AColumn);
}

void PanelRows::add(const QString& ACaption, QWidget* AControl, int ASpan)
{
    caption(ACaption, AControl, 0);
    FGrid->addWidget(AControl, FRow++, 1, 1, ASpan);
}

void PanelRows::add(const QString& ACaption, QWidget* AControl, QLabel* AName)
{
    caption(ACaption, AControl, 0);
    FGrid->addWidget(AControl, FRow, 1);
    FGrid->addWidget(AName, FRow++, 2, 1, 2);
}

void PanelRows::addPair(const QString& ACaption, QWidget* AControl, const QString& ACaption2, QWidget* AControl2)
{
    caption(ACaption, AControl, 0);
    FGrid->addWidget(AControl, FRow, 1);
    caption(ACaption2, AControl2, 2);
    FGrid->addWidget(AControl2, FRow++, 3);
}

} // namespace RegulatoryParams

namespace {

// A code looked up by one text parameter; no row refuses with the message.
CodeCheck textCodeCheck(const QString& AObjectName, const QString& ACls, const QString& AMethod,
                        const QString& AParam, const QString& ANotFound)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = ACls;
    c.method = AMethod;
    c.params = {{.src = CodeCheckParam::Text, .name = AParam}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    return c;
}

// A literal, not a QString: forms written as tables build these checks while the
// program's statics are still being made, in an order no unit controls.
constexpr char kHospital[] = "THospital";

} // namespace

CodeCheck siteCheck(const QString& AObjectName, const QString& ANotFound, const QString& ALabelObject)
{
    CodeCheck c = textCodeCheck(AObjectName, QString::fromLatin1(kHospital), QStringLiteral("getSedeXCodigo"),
                                QStringLiteral("CodigoSede"),
                                ANotFound);
    c.tagField = QStringLiteral("SedeId");
    c.labelObject = ALabelObject;
    c.labelField = QStringLiteral("NombreSede");
    return c;
}

CodeCheck periodContractCheck(const QString& AObjectName, const QString& ANotFound, const QString& AInsurerObject,
                              const QString& AInsurerLabel, std::function<QString()> AModality, const QString& ANotice)
{
    return periodContractCheckOf(
        AObjectName, ANotFound, AInsurerObject, AInsurerLabel,
        [AModality](DataEditor&) { return AModality ? AModality() : QString(); }, ANotice);
}

CodeCheck periodContractCheckOf(const QString& AObjectName, const QString& ANotFound, const QString& AInsurerObject,
                                const QString& AInsurerLabel, std::function<QString(DataEditor&)> AModality,
                                const QString& ANotice)
{
    CodeCheck c = textCodeCheck(AObjectName, QString::fromLatin1(kHospital), QStringLiteral("getContratoXNumero"),
                                QStringLiteral("ContratoNro"), ANotFound);
    c.tagField = QStringLiteral("ContratoId");
    c.after = [AInsurerObject, AInsurerLabel, AModality, ANotice](TClientDataSet& AReply, DataEditor& AEditor) {
        if (AEditor.displayValue().toString() == QLatin1String("CON000"))
            return;
        QWidget* form = AEditor.widget() ? AEditor.widget()->window() : nullptr;
        if (!form)
            return;
        const auto text = [&](const char* field) {
            TField* f = AReply.FindField(QString::fromLatin1(field));
            return f ? f->AsString() : QString();
        };
        if (auto* insurer = dynamic_cast<DataEditor*>(form->findChild<QWidget*>(AInsurerObject))) {
            insurer->setEditValue(text("CodigoFdo"));
            TField* id = AReply.FindField(QStringLiteral("EntidadId"));
            insurer->setTag(id ? id->AsLargeInt() : 0);
        }
        if (auto* label = form->findChild<QLabel*>(AInsurerLabel))
            label->setText(text("NombreFdo"));
        const QString modality = AModality ? AModality(AEditor) : QString();
        if (modality != QLatin1String("M") && text("TipoCont") != modality)
            MessageService::instance().messageDlg(ANotice, mtInformation, mbOK);
    };
    return c;
}

CodeCheck documentTypeCheck(const QString& AObjectName, const QString& ANotFound)
{
    return textCodeCheck(AObjectName, QStringLiteral("TContable"), QStringLiteral("getTiposDocumento"),
                         QStringLiteral("TipoDocId"), ANotFound);
}

CodeCheck packageCheck(const QString& AObjectName, const QString& ANotFound)
{
    return textCodeCheck(AObjectName, QString::fromLatin1(kHospital), QStringLiteral("getPaqueteFact"),
                         QStringLiteral("PaqueteId"), ANotFound);
}

bool packageNeedsCheck(const QString& AText)
{
    const QString text = AText.trimmed();
    if (text.isEmpty())
        return false;
    bool ok = false;
    const double v = text.toDouble(&ok);
    return !ok || v != 0.0;
}
