#pragma once
// The link of a telemedicine appointment that the patient receives by e-mail: the base
// address of the telemedicine page (a client setting), "/telemed/cita/", the
// appointment, the company's domain, the company's database and the patient's
// identification, each part after the base percent-encoded so that no value can change
// what the link points at.
#include <QString>

// The client setting holding the base address (section CLIENT of the program's ini).
inline const QString kTelemedicinaSection = QStringLiteral("CLIENT");
inline const QString kTelemedicinaKey = QStringLiteral("TelemedicinaURL");
// The longest link the appointment record holds (EnlaceCita).
inline constexpr int kEnlaceCitaMax = 250;

struct TelemedicineParts {
    QString citaId;
    QString dominio;     // the company's domain ("cloud" when the session has none)
    QString empresaDb;   // the company's database number
    QString numeroNit;   // the patient's identification
};

// The link, or an AppError in Spanish: a base that is not an http or https address with a
// host (a query or fragment in it counts as not one), or a link longer than kEnlaceCitaMax.
QString telemedicineLink(const QString& ABase, const TelemedicineParts& AParts);
