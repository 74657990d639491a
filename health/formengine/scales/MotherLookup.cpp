#include "health/formengine/scales/MotherLookup.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/scales/ChildGrowth.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

#include <QWidget>

namespace MotherLookup {

namespace {

QString field(TClientDataSet& row, const char* name)
{
    TField* f = row.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
}

} // namespace

QString validate(QWidget* form, TTCPClient& connection, const QString& document, const Controls& c)
{
    try {
        QWidget* names = FormControls::control(form, QString::fromLatin1(c.names));
        QWidget* surnames = FormControls::control(form, QString::fromLatin1(c.surnames));
        names->setEnabled(true);
        surnames->setEnabled(true);
        if (document.trimmed().isEmpty())
            return {};
        TClientDataSet mother;
        {
            TTCPClientCall call(connection, QStringLiteral("getBeneficiXNit"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("NumeroNit"), document);
            call->getDataSet(&mother);
        }
        if (!mother.Active() || mother.IsEmpty())
            return {};
        if (c.dataMethod) {
            // A known patient: her data come from the record's own call.
            mother.Close();
            TTCPClientCall call(connection, QString::fromLatin1(c.dataMethod), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("NumeroNit"), document);
            call->getDataSet(&mother);
            if (!mother.Active() || mother.IsEmpty())
                return {};
        }
        mother.First();
        // A single name or surname stands without a trailing blank.
        FormControls::setValue(names, (field(mother, "Nombre1") + QLatin1Char(' ') + field(mother, "Nombre2")).trimmed());
        FormControls::setValue(surnames, (field(mother, "Apellido1") + QLatin1Char(' ') + field(mother, "Apellido2")).trimmed());
        names->setEnabled(false);
        surnames->setEnabled(false);
        FormControls::setValue(FormControls::control(form, QString::fromLatin1(c.occupation)), field(mother, "NombreOcup"));
        bool ok = false;
        const int level = field(mother, "NivEducacion").toInt(&ok);
        if (ok)
            if (const std::optional<QString> schooling = ChildGrowth::motherSchooling(level))
                FormControls::setValue(FormControls::control(form, QString::fromLatin1(c.schooling)), *schooling);
        return {};
    } catch (const AppError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace MotherLookup
