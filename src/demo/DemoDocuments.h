#pragma once

#include <QString>

namespace kvbzu {

class DemoRandom;

// Taxpayer numbers and names of invented people and companies.

// A CPF that passes the check-digit rule, written "000.000.000-00".
QString demoCpf(DemoRandom& random);
// A CNPJ that passes the check-digit rule, written "00.000.000/0001-00".
QString demoCnpj(DemoRandom& random);
// A person's full name, in upper case.
QString demoPersonName(DemoRandom& random);
// An e-mail address of the municipality for a person: first and last name.
QString demoEmail(const QString& personName, const QString& domain);

} // namespace kvbzu
