#include "health/debtreconciliationfile/DebtFiles.h"

#include "framework/clientruntime/StrUtilsUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/debtreconciliationfile/dmDebtReconciliationFileUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SafePath.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

namespace DebtFiles {

QString circular030Name(const QDate& AEnd, const QString& ANumeroNit)
{
    const QString nit = ANumeroNit.trimmed();
    if (nit.isEmpty())
        throw AppError(QStringLiteral("El servidor no envió el número de identificación de la empresa para nombrar el archivo"));
    if (SafePath::plainName(nit) != nit)
        throw AppError(QStringLiteral("El número de identificación de la empresa no forma un nombre de archivo válido: ") + nit);
    const QString name = QStringLiteral("SAC165FIPS") + AEnd.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("NI") +
                         StrZero(nit, 12) + QStringLiteral(".txt");
    if (SafePath::fileNameOnly(name) != name)
        throw AppError(QStringLiteral("El número de identificación de la empresa no forma un nombre de archivo válido: ") + nit);
    return name;
}

QString billingBase(const QString& AFolder, const QDate& AStart)
{
    return AFolder + QStringLiteral("/Facturacion_") + AStart.toString(QStringLiteral("yyyyMM"));
}

void presetDates(DateEdit& AFechaIni, DateEdit& AFechaFin)
{
    const QDate today = naive::today().date();
    AFechaIni.setDate(QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0)));
    AFechaFin.setDate(QDateTime(today, QTime(0, 0)));
}

Opened open(TfrmBase& AForm, LookupComboBox& AEntidad, QLabel& ALabel, const QString& ATagField)
{
    TdmBase* base = AForm.dmData();
    if (!base)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el formulario."));
    Opened o;
    o.dm = new TdmDebtReconciliationFile(&AForm);
    o.dm->setConexion(*base, true);
    o.find = new TFindHosp2(&AForm, o.dm->svrFind);
    o.find->setProperty("deleteBeforeControls", true);
    o.find->BuscarEntidad(&AEntidad);

    TdmDebtReconciliationFile* dm = o.dm;
    TfrmBase* form = &AForm;
    AEntidad.OnValidate = [dm, form, box = &AEntidad, label = &ALabel, ATagField](QVariant& v, QString& t, bool& e) {
        box->setTag(0);
        if (v.toString().isEmpty()) {
            label->clear();
            return;
        }
        InsurerCheckTexts texts;
        texts.notFound = kAseguradora;
        texts.inactive.clear();
        CodeCheck check = insurerCheck(box->objectName(), texts);
        check.tagField = ATagField;
        check.labelObject = label->objectName();
        check.labelField = QStringLiteral("NombreFdo");
        CodeCheckEnv env;
        env.conn = dm->svrCont;
        env.dataset = [dm](const QString&) { return dm->tbTrabajo; };
        env.form = form;
        t = runCodeCheck(check, env, *box, v.toString());
        e = !t.isEmpty();
    };
    markCodeBox(AEntidad);
    return o;
}

qint64 insurerId(const LookupComboBox& AEntidad)
{
    return AEntidad.text().trimmed().isEmpty() ? 0 : AEntidad.Tag();
}

void openSaved(const QString& APath)
{
    if (!DesktopService::instance().openDocument(APath))
        DesktopService::instance().revealInFileManager(APath);
}

} // namespace DebtFiles
