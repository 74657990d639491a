#pragma once
// The answer deadline of a filing of objections: counted in working days from the
// filing date, Monday to Friday; Saturdays and Sundays never count, holidays are not
// considered, and the filing date itself never counts.
#include <QDate>
#include <QString>

// The day on which the ADays-th working day after AFrom falls (AFrom itself when ADays <= 0).
QDate workingDaysDeadline(const QDate& AFrom, int ADays);

// The working days a filing of this objection type has to be answered: 10 for ratified
// objections ("R"), 15 for any other.
int filingAnswerDays(const QString& ATipoGlosa);
