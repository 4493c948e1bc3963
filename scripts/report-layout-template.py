#!/usr/bin/env python3
# Writes the delivered office report layout "template.ott" (copied to the layout folder as
# "Standard.ott" when none is there): an A4 text template with the program name in the header and
# the page number and count in the footer. Usage: scripts/report-layout-template.py resources/template.ott
import zipfile, sys
out = sys.argv[1]
NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
      'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
      'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
      'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"')
content = ('<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content %s office:version="1.2">'
           '<office:body><office:text><text:p/></office:text></office:body></office:document-content>' % NS)
styles = ('<?xml version="1.0" encoding="UTF-8"?>\n<office:document-styles %s office:version="1.2">'
          '<office:styles><style:default-style style:family="paragraph"><style:text-properties style:font-name="Arial" fo:font-size="9pt"/></style:default-style></office:styles>'
          '<office:automatic-styles><style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21.001cm" fo:page-height="29.7cm" '
          'fo:margin-left="1.27cm" fo:margin-right="1.27cm" fo:margin-top="1.778cm" fo:margin-bottom="1.778cm"/></style:page-layout></office:automatic-styles>'
          '<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1">'
          '<style:header><text:p>Kalorad 2026</text:p></style:header>'
          '<style:footer><text:p>Seite <text:page-number text:select-page="current">1</text:page-number> von <text:page-count>1</text:page-count></text:p></style:footer>'
          '</style:master-page></office:master-styles></office:document-styles>' % NS)
manifest = ('<?xml version="1.0" encoding="UTF-8"?>\n<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
            '<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text-template"/>'
            '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
            '<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>'
            '</manifest:manifest>')
with zipfile.ZipFile(out, 'w') as z:
    z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.text-template', compress_type=zipfile.ZIP_STORED)
    for name, data in (('content.xml', content), ('styles.xml', styles), ('META-INF/manifest.xml', manifest)):
        # a fixed time stamp: the delivered file is the same on every run
        z.writestr(zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0)), data, compress_type=zipfile.ZIP_DEFLATED)
