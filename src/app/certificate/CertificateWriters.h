#pragma once
// Puts the certificate pages and the report's efficiency-scale pictures behind the report run's
// chapter writers (the certificate run of the report window, report forms 48, 53 and 54).

void InstallCertificateWriters();
