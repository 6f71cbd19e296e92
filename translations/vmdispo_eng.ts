<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Api</name>
    <message>
        <source>Anmeldung erforderlich (POST /api/v1/login).</source>
        <translation>Login required (POST /api/v1/login).</translation>
    </message>
    <message>
        <source>Der Parameter &quot;%1&quot; ist doppelt.</source>
        <translation>The parameter &quot;%1&quot; is given twice.</translation>
    </message>
    <message>
        <source>Unbekannter Parameter &quot;%1&quot;.</source>
        <translation>Unknown parameter &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Erwartet wird {&quot;user&quot;: &quot;...&quot;, &quot;password&quot;: &quot;...&quot;}.</source>
        <translation>Expected: {&quot;user&quot;: &quot;...&quot;, &quot;password&quot;: &quot;...&quot;}.</translation>
    </message>
    <message>
        <source>Zu viele fehlgeschlagene Anmeldungen: bitte in %1 Sekunden wieder versuchen.</source>
        <translation>Too many failed logins: please try again in %1 seconds.</translation>
    </message>
    <message>
        <source>Der Wert des Parameters &quot;%1&quot; enthält ein &quot;=&quot; (als %3D schreiben).</source>
        <translation>The value of parameter &quot;%1&quot; holds an &quot;=&quot; (write it as %3D).</translation>
    </message>
    <message>
        <source>Die Anmeldung wird als application/json erwartet.</source>
        <translation>The login is expected as application/json.</translation>
    </message>
    <message>
        <source>Zu viele fehlgeschlagene Anmeldungen: bitte in 1 Sekunde wieder versuchen.</source>
        <translation>Too many failed logins: please try again in 1 second.</translation>
    </message>
    <message>
        <source>Die Zeilen werden als application/json erwartet.</source>
        <translation>The lines are expected as application/json.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; bei sources= (erwartet 0 oder 1).</source>
        <translation>Invalid value &quot;%1&quot; at sources= (expected 0 or 1).</translation>
    </message>
</context>
<context>
    <name>ArticleBar</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Angezeigte Zeilen bestimmen</source>
        <translation>Choose the rows shown</translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation>Article:</translation>
    </message>
    <message>
        <source>Artikelnummer</source>
        <translation>Article number</translation>
    </message>
    <message>
        <source>Artikelnummer eingeben und Enter drücken</source>
        <translation>Type the article number and press Enter</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Artikel suchen</source>
        <translation>Search articles</translation>
    </message>
    <message>
        <source>Heute!</source>
        <translation>Today!</translation>
    </message>
    <message>
        <source>Datum auf HEUTE stellen</source>
        <translation>Set the date to TODAY</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Aktualisiert die Anzeige der Dispografik dieser angezeigten Seite (F5)</source>
        <translation>Refreshes the availability chart of this page (F5)</translation>
    </message>
    <message>
        <source>Ges.Bestand:</source>
        <translation>Total stock:</translation>
    </message>
    <message>
        <source>Akt.Bestand:</source>
        <translation>In stock:</translation>
    </message>
    <message>
        <source>VK.Bestand:</source>
        <translation>Sales stock:</translation>
    </message>
    <message>
        <source>Bestand je Filiale anzeigen</source>
        <translation>Show the stock per branch</translation>
    </message>
    <message>
        <source>Konzern gesamt:</source>
        <translation>Group-wide total:</translation>
    </message>
    <message>
        <source>Konzern aktuell:</source>
        <translation>Group-wide in stock:</translation>
    </message>
    <message>
        <source>Akt. in Werkst.:</source>
        <translation>In workshop:</translation>
    </message>
    <message>
        <source>Akt. ausg.:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>In Fertigung:</source>
        <translation>In production:</translation>
    </message>
    <message>
        <source> Auflösung: </source>
        <translation> Resolution: </translation>
    </message>
</context>
<context>
    <name>ArticleListDialog</name>
    <message>
        <source>Anzeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Erster Fehltag</source>
        <translation>First short day</translation>
    </message>
    <message>
        <source>Fehltage</source>
        <translation>Short days</translation>
    </message>
    <message>
        <source>Min. Dispo</source>
        <translation>Min. free</translation>
    </message>
    <message>
        <source>Am</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Fehlmengen</source>
        <translation>Shortages</translation>
    </message>
    <message>
        <source>Freie Artikel</source>
        <translation>Free articles</translation>
    </message>
</context>
<context>
    <name>ArticleQuery</name>
    <message>
        <source>Die Sortierspalte &quot;%1&quot; ist keine Spalte der Artikelliste; sortiert wird nach ARTNR.</source>
        <translation>The sort column &quot;%1&quot; is not a column of the article list; sorting by ARTNR.</translation>
    </message>
    <message>
        <source>Artikelnummer</source>
        <translation>Article number</translation>
    </message>
    <message>
        <source>Eigene Artikelnummer</source>
        <translation>Own article number</translation>
    </message>
    <message>
        <source>Obergruppe</source>
        <translation>Top group</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Untergruppe</source>
        <translation>Subgroup</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Maker</translation>
    </message>
</context>
<context>
    <name>ArticleStock</name>
    <message>
        <source>Artikel Bestand (SOLL) - Abfragefehler:[LF][LF][S]</source>
        <translation>Article stock (target) - query error:[LF][LF][S]</translation>
    </message>
</context>
<context>
    <name>BackNavigationBar</name>
    <message>
        <source>&lt; Zurück</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Zurück zur Dispo-Grafik</source>
        <translation>Back to the availability grid</translation>
    </message>
</context>
<context>
    <name>BranchList</name>
    <message>
        <source>Anzeige bezieht sich auf Lager/Filiale. Klicken, um anderes Lager auszuwählen. * = Alle!</source>
        <translation>The display refers to this warehouse/branch. Click to choose another warehouse. * = all!</translation>
    </message>
    <message>
        <source>Anzeige bezieht sich auf Lager/Filiale</source>
        <translation>The display refers to this warehouse/branch</translation>
    </message>
    <message>
        <source>Die Filiale &quot;%1&quot; steht dem Benutzer %2 nicht zur Wahl.</source>
        <translation>The branch &quot;%1&quot; is not offered to the user %2.</translation>
    </message>
</context>
<context>
    <name>BranchStockCommand</name>
    <message>
        <source>Bei branch-stock geht nur eine Ausgabe: --html &lt;Datei&gt; oder --pdf &lt;Datei&gt;.</source>
        <translation>branch-stock writes one output only: --html &lt;file&gt; or --pdf &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Der Artikel &quot;%1&quot; wurde nicht gefunden.</source>
        <translation>The article &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>Die PDF-Ausgabe ist in diesem Programm nicht verfügbar.</source>
        <translation>PDF output is not available in this program.</translation>
    </message>
</context>
<context>
    <name>BranchStockGrid</name>
    <message>
        <source>Die Abfrage Filialbestand war nicht erfolgreich:</source>
        <translation>The branch stock query failed:</translation>
    </message>
</context>
<context>
    <name>BranchStockPage</name>
    <message>
        <source>GesBest.</source>
        <translation>Total stock</translation>
    </message>
    <message>
        <source>Akt.Best.%1:</source>
        <translation>In stock %1:</translation>
    </message>
    <message>
        <source>Differenz berechnet/gespeichert!</source>
        <translation>Difference computed/stored!</translation>
    </message>
    <message>
        <source>Diff.</source>
        <translation>Diff.</translation>
    </message>
    <message>
        <source>Artikel-Nr.:</source>
        <translation>Article no.:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>AuftrNr.</source>
        <translation>Order no.</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>VA-Name</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Dat.von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Dat.bis</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Auftr-Menge</source>
        <translation>Order qty</translation>
    </message>
    <message>
        <source>Ausg</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Returned</translation>
    </message>
    <message>
        <source>Bestand/Rest</source>
        <translation>Stock/rest</translation>
    </message>
    <message>
        <source>Filialbestandsliste</source>
        <translation>Branch stock list</translation>
    </message>
    <message>
        <source>Stand: %1 %2</source>
        <translation>As of %1 %2</translation>
    </message>
    <message>
        <source>REPA %1</source>
        <translation>Repair %1</translation>
    </message>
</context>
<context>
    <name>BuildDispo</name>
    <message>
        <source>Dispo [%1/%2]: %3% fertig</source>
        <translation>Availability [%1/%2]: %3% done</translation>
    </message>
    <message>
        <source>Hinweis: In den Optionen wurde keine Auftragsart (&quot;Anzeigen...&quot;) angewählt.[LF][LF]Es werden nun die Standard-Optionen eingestellt!</source>
        <translation>Note: no kind of order (&quot;Show...&quot;) is selected in the options.[LF][LF]The standard options are set now!</translation>
    </message>
    <message>
        <source>Beim Eintragen in die Dispo-Liste ist ein Fehler aufgetreten:[LF][LF][S]</source>
        <translation>An error occurred while filling in the availability list:[LF][LF][S]</translation>
    </message>
    <message>
        <source>Der Artikelbestand konnte nicht gelesen werden.</source>
        <translation>The article&apos;s stock could not be read.</translation>
    </message>
</context>
<context>
    <name>CheckLinesCommand</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Zeilen sind länger als %1 MB.</source>
        <translation>The lines are longer than %1 MB.</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Min. frei</source>
        <translation>Min. free</translation>
    </message>
    <message>
        <source>Erster Fehltag</source>
        <translation>First short day</translation>
    </message>
    <message>
        <source>Fehlt</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Die Prüfung konnte nicht vollständig ausgegeben werden.</source>
        <translation>The check could not be written completely.</translation>
    </message>
</context>
<context>
    <name>CheckLinesInput</name>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Das Feld %1 enthält ein Steuerzeichen: &quot;%2&quot;.</source>
        <translation>The field %1 contains a control character: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Das Feld %1 enthält &quot;DROP DATA&quot;, das in keiner Abfrage stehen darf.</source>
        <translation>The field %1 contains &quot;DROP DATA&quot;, which no query may contain.</translation>
    </message>
    <message>
        <source>Das Feld %1 fehlt.</source>
        <translation>The field %1 is missing.</translation>
    </message>
    <message>
        <source>Ungültiges Datum &quot;%1&quot; bei %2 (erwartet TT.MM.JJJJ oder JJJJ-MM-TT).</source>
        <translation>Invalid date &quot;%1&quot; at %2 (expected DD/MM/YYYY or YYYY-MM-DD).</translation>
    </message>
    <message>
        <source>Das Ende %1 liegt vor dem Beginn %2.</source>
        <translation>The end %1 is before the start %2.</translation>
    </message>
    <message>
        <source>Ungültige Menge &quot;%1&quot; (erwartet eine Zahl ab 0).</source>
        <translation>Invalid quantity &quot;%1&quot; (expected a number from 0).</translation>
    </message>
    <message>
        <source>Ungültige laufende Nummer &quot;%1&quot; (erwartet 0 bis 32767).</source>
        <translation>Invalid serial number &quot;%1&quot; (expected 0 to 32767).</translation>
    </message>
    <message>
        <source>Ungültige Uhrzeit &quot;%1&quot; bei %2 (erwartet hh:mm).</source>
        <translation>Invalid time &quot;%1&quot; at %2 (expected hh:mm).</translation>
    </message>
    <message>
        <source>Zu viele Zeilen: geprüft werden höchstens %1 Zeilen auf einmal.</source>
        <translation>Too many lines: at most %1 lines are checked at once.</translation>
    </message>
    <message>
        <source>Die Zeilen sind kein gültiges JSON (Zeichen %1: %2).</source>
        <translation>The lines are no valid JSON (character %1: %2).</translation>
    </message>
    <message>
        <source>Erwartet wird eine Liste von Zeilen: [{&quot;article&quot;: ..., &quot;from&quot;: ..., &quot;to&quot;: ..., &quot;quantity&quot;: ..., &quot;branch&quot;: ...}].</source>
        <translation>Expected: a list of lines [{&quot;article&quot;: ..., &quot;from&quot;: ..., &quot;to&quot;: ..., &quot;quantity&quot;: ..., &quot;branch&quot;: ...}].</translation>
    </message>
    <message>
        <source>Die Zeile ist kein Objekt.</source>
        <translation>The line is no object.</translation>
    </message>
    <message>
        <source>Unbekanntes Feld &quot;%1&quot;.</source>
        <translation>Unknown field &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Das Feld %1 ist weder Text noch Zahl.</source>
        <translation>The field %1 is neither text nor a number.</translation>
    </message>
    <message>
        <source>Es sind keine Zeilen angegeben.</source>
        <translation>No lines are given.</translation>
    </message>
    <message>
        <source>Die Kopfzeile nennt &quot;%1&quot;: erwartet werden article, from, to, quantity, branch und wahlweise lfdnr, timeFrom, timeTo.</source>
        <translation>The head names &quot;%1&quot;: expected are article, from, to, quantity, branch and optionally lfdnr, timeFrom, timeTo.</translation>
    </message>
    <message>
        <source>Ein Anführungszeichen wird nicht geschlossen.</source>
        <translation>A quotation mark is not closed.</translation>
    </message>
    <message>
        <source>Die Zeile hat %1 Felder, die Kopfzeile nennt %2.</source>
        <translation>The line has %1 fields, the head names %2.</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>Aufruf: vmdispo-cli /K=&lt;Haupt-INI ohne .INI&gt; /U=&lt;Benutzer&gt; /P=&lt;Passwort&gt;
                    --article &lt;ARTNR&gt; --from &lt;TT.MM.JJJJ&gt; --to &lt;TT.MM.JJJJ&gt;
                    [--branch &lt;Filiale&gt;] [--lfdnr &lt;n&gt;] [--today &lt;TT.MM.JJJJ&gt;]
                    [--show &lt;Schlüssel,...&gt;] [--format json|csv|table]
       vmdispo-cli search /K=... /U=... /P=... --text &lt;Suchtext&gt; [--field &lt;Spalte&gt;]
                    [--group &lt;Obergruppe[/Gruppe[/Untergruppe]]&gt;] [--inactive] [--limit &lt;n&gt;]
                    [--format json|csv|table]
       vmdispo-cli shortages /K=... /U=... /P=... --from &lt;TT.MM.JJJJ&gt; --to &lt;TT.MM.JJJJ&gt;
                    [--branch &lt;Filiale&gt;] [--group &lt;Obergruppe[/Gruppe[/Untergruppe]]&gt;]
                    [--today &lt;TT.MM.JJJJ&gt;] [--show &lt;Schlüssel,...&gt;] [--format json|csv|table]
       vmdispo-cli free /K=... /U=... /P=... --from &lt;TT.MM.JJJJ&gt; --to &lt;TT.MM.JJJJ&gt;
                    [--branch &lt;Filiale&gt;] [--group &lt;Obergruppe[/Gruppe[/Untergruppe]]&gt;]
                    [--min &lt;n&gt;] [--today &lt;TT.MM.JJJJ&gt;] [--show &lt;Schlüssel,...&gt;]
                    [--format json|csv|table]
       vmdispo-cli order-check /K=... /U=... /P=... --order &lt;Auftragsnummer&gt;
                    [--sources] [--lead-days &lt;n&gt;] [--today &lt;TT.MM.JJJJ&gt;] [--show &lt;Schlüssel,...&gt;]
                    [--format json|csv|table]
       vmdispo-cli check-lines /K=... /U=... /P=... [--lines &lt;Datei&gt;|-] [--lead-days &lt;n&gt;]
                    [--today &lt;TT.MM.JJJJ&gt;] [--show &lt;Schlüssel,...&gt;] [--format json|csv|table]
       vmdispo-cli branch-stock /K=... /U=... /P=... --article &lt;ARTNR&gt; [--lfdnr 0]
                    --html &lt;Datei&gt; | --pdf &lt;Datei&gt;
       vmdispo-cli --version
Ende-Codes: 0 fertig, 1 Fehler, 2 Anmeldung abgelehnt.
</source>
        <translation>Usage: vmdispo-cli /K=&lt;main INI without .INI&gt; /U=&lt;user&gt; /P=&lt;password&gt;
                    --article &lt;ARTNR&gt; --from &lt;DD.MM.YYYY&gt; --to &lt;DD.MM.YYYY&gt;
                    [--branch &lt;branch&gt;] [--lfdnr &lt;n&gt;] [--today &lt;DD.MM.YYYY&gt;]
                    [--show &lt;key,...&gt;] [--format json|csv|table]
       vmdispo-cli search /K=... /U=... /P=... --text &lt;search text&gt; [--field &lt;column&gt;]
                    [--group &lt;topgroup[/group[/subgroup]]&gt;] [--inactive] [--limit &lt;n&gt;]
                    [--format json|csv|table]
       vmdispo-cli shortages /K=... /U=... /P=... --from &lt;DD.MM.YYYY&gt; --to &lt;DD.MM.YYYY&gt;
                    [--branch &lt;branch&gt;] [--group &lt;topgroup[/group[/subgroup]]&gt;]
                    [--today &lt;DD.MM.YYYY&gt;] [--show &lt;key,...&gt;] [--format json|csv|table]
       vmdispo-cli free /K=... /U=... /P=... --from &lt;DD.MM.YYYY&gt; --to &lt;DD.MM.YYYY&gt;
                    [--branch &lt;branch&gt;] [--group &lt;topgroup[/group[/subgroup]]&gt;]
                    [--min &lt;n&gt;] [--today &lt;DD.MM.YYYY&gt;] [--show &lt;key,...&gt;]
                    [--format json|csv|table]
       vmdispo-cli order-check /K=... /U=... /P=... --order &lt;order number&gt;
                    [--sources] [--lead-days &lt;n&gt;] [--today &lt;DD.MM.YYYY&gt;] [--show &lt;key,...&gt;]
                    [--format json|csv|table]
       vmdispo-cli check-lines /K=... /U=... /P=... [--lines &lt;file&gt;|-] [--lead-days &lt;n&gt;]
                    [--today &lt;DD.MM.YYYY&gt;] [--show &lt;key,...&gt;] [--format json|csv|table]
       vmdispo-cli branch-stock /K=... /U=... /P=... --article &lt;ARTNR&gt; [--lfdnr 0]
                    --html &lt;file&gt; | --pdf &lt;file&gt;
       vmdispo-cli --version
Exit codes: 0 done, 1 error, 2 login refused.
</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht vollständig geschrieben werden.</source>
        <translation>The output could not be written completely.</translation>
    </message>
</context>
<context>
    <name>CliSession</name>
    <message>
        <source>Benutzername oder Passwort ist nicht angegeben!</source>
        <translation>User name or password is missing!</translation>
    </message>
</context>
<context>
    <name>CommandArguments</name>
    <message>
        <source>Unbekanntes Argument &quot;%1&quot;.</source>
        <translation>Unknown argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Option %1 gibt es bei branch-stock nicht.</source>
        <translation>branch-stock has no option %1.</translation>
    </message>
    <message>
        <source>Die Option %1 gibt es bei order-check nicht.</source>
        <translation>order-check has no option %1.</translation>
    </message>
    <message>
        <source>Unbekannte Option &quot;--order&quot;.</source>
        <translation>Unknown option &quot;--order&quot;.</translation>
    </message>
    <message>
        <source>Die Option --order gibt es bei %1 nicht.</source>
        <translation>%1 has no option --order.</translation>
    </message>
    <message>
        <source>Die Option %1 gibt es bei %2 nicht.</source>
        <translation>%2 has no option %1.</translation>
    </message>
    <message>
        <source>Unbekannte Option &quot;--min&quot;.</source>
        <translation>Unknown option &quot;--min&quot;.</translation>
    </message>
    <message>
        <source>Die Option --min gibt es bei %1 nicht.</source>
        <translation>%1 has no option --min.</translation>
    </message>
    <message>
        <source>Die Option %1 gibt es bei search nicht.</source>
        <translation>search has no option %1.</translation>
    </message>
    <message>
        <source>Unbekannte Option &quot;%1&quot;.</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Bei %1 fehlt der Wert.</source>
        <translation>%1 needs a value.</translation>
    </message>
    <message>
        <source>Bei %1 fehlt der Dateiname.</source>
        <translation>%1 needs a file name.</translation>
    </message>
    <message>
        <source>Unbekanntes Ausgabeformat &quot;%1&quot; (json, csv oder table).</source>
        <translation>Unknown output format &quot;%1&quot; (json, csv or table).</translation>
    </message>
    <message>
        <source>Bei order-check fehlt --order &lt;Auftragsnummer&gt;.</source>
        <translation>order-check needs --order &lt;order number&gt;.</translation>
    </message>
    <message>
        <source>Die Filialbestandsliste gilt für den ganzen Artikel: --lfdnr muss 0 sein.</source>
        <translation>The branch stock list is for the whole article: --lfdnr must be 0.</translation>
    </message>
    <message>
        <source>Bei branch-stock fehlt --html &lt;Datei&gt; oder --pdf &lt;Datei&gt;.</source>
        <translation>branch-stock needs --html &lt;file&gt; or --pdf &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Ungültiges Datum &quot;%1&quot; bei %2 (erwartet TT.MM.JJJJ oder JJJJ-MM-TT).</source>
        <translation>Invalid date &quot;%1&quot; at %2 (expected DD/MM/YYYY or YYYY-MM-DD).</translation>
    </message>
    <message>
        <source>Die Artikelnummer bei %1 enthält ein Steuerzeichen: &quot;%2&quot;.</source>
        <translation>The article number at %1 contains a control character: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Filiale bei %1 enthält ein Steuerzeichen: &quot;%2&quot;.</source>
        <translation>The branch at %1 contains a control character: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Artikelnummer bei %1 enthält &quot;DROP DATA&quot;, das in keiner Abfrage stehen darf.</source>
        <translation>The article number at %1 contains &quot;DROP DATA&quot;, which no query may contain.</translation>
    </message>
    <message>
        <source>Die Filiale bei %1 enthält &quot;DROP DATA&quot;, das in keiner Abfrage stehen darf.</source>
        <translation>The branch at %1 contains &quot;DROP DATA&quot;, which no query may contain.</translation>
    </message>
    <message>
        <source>Ungültige laufende Nummer &quot;%1&quot; bei %2 (erwartet 0 für den ganzen Artikel oder die Nummer eines Einzelstücks bis %3).</source>
        <translation>Invalid running number &quot;%1&quot; at %2 (expected 0 for the whole article or the number of a single piece up to %3).</translation>
    </message>
    <message>
        <source>Ungültige Mindestmenge &quot;%1&quot; bei %2 (erwartet eine ganze Zahl).</source>
        <translation>Invalid minimum quantity &quot;%1&quot; at %2 (expected a whole number).</translation>
    </message>
    <message>
        <source>Ungültige Auftragsnummer &quot;%1&quot; bei %2 (erwartet eine ganze Zahl größer 0).</source>
        <translation>Invalid order number &quot;%1&quot; at %2 (expected a whole number greater than 0).</translation>
    </message>
    <message>
        <source>Ungültige Anzahl &quot;%1&quot; bei %2 (erwartet 1 bis %3).</source>
        <translation>Invalid count &quot;%1&quot; at %2 (expected 1 to %3).</translation>
    </message>
    <message>
        <source>Unbekannter Schlüssel &quot;%1&quot; bei %2 (bekannt: %3).</source>
        <translation>Unknown key &quot;%1&quot; at %2 (known: %3).</translation>
    </message>
    <message>
        <source>Unbekanntes Feld &quot;%1&quot; bei %2 (erwartet eine Spalte der Artikelliste, z.B. ARTNR, TYP, BEZEICHNUNG).</source>
        <translation>Unknown field &quot;%1&quot; at %2 (expected a column of the article list, e.g. ARTNR, TYP, BEZEICHNUNG).</translation>
    </message>
    <message>
        <source>Die Gruppe bei %1 enthält ein Steuerzeichen: &quot;%2&quot;.</source>
        <translation>The group at %1 contains a control character: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Ungültige Gruppe &quot;%1&quot; bei %2 (erwartet OBERGRUPPE, OBERGRUPPE/GRUPPE oder OBERGRUPPE/GRUPPE/UNTERGRUPPE).</source>
        <translation>Invalid group &quot;%1&quot; at %2 (expected TOPGROUP, TOPGROUP/GROUP or TOPGROUP/GROUP/SUBGROUP).</translation>
    </message>
    <message>
        <source>Der Suchtext bei %1 enthält ein Steuerzeichen: &quot;%2&quot;.</source>
        <translation>The search text at %1 contains a control character: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Bei branch-stock fehlt %1.</source>
        <translation>branch-stock needs %1.</translation>
    </message>
    <message>
        <source>Bei search fehlt %1 (&quot;%&quot; findet alle Artikel).</source>
        <translation>search needs %1 (&quot;%&quot; finds every article).</translation>
    </message>
    <message>
        <source>Ungültige Zahl von Tagen &quot;%1&quot; bei %2 (erwartet 0 bis %3).</source>
        <translation>Invalid number of days &quot;%1&quot; at %2 (expected 0 to %3).</translation>
    </message>
    <message>
        <source>Die Option %1 gibt es bei check-lines nicht.</source>
        <translation>check-lines has no option %1.</translation>
    </message>
    <message>
        <source>Unbekannte Option &quot;--lines&quot;.</source>
        <translation>Unknown option &quot;--lines&quot;.</translation>
    </message>
    <message>
        <source>Die Option --lines gibt es bei %1 nicht.</source>
        <translation>%1 has no option --lines.</translation>
    </message>
    <message>
        <source>Unbekannte Option &quot;--lead-days&quot;.</source>
        <translation>Unknown option &quot;--lead-days&quot;.</translation>
    </message>
    <message>
        <source>Die Option --lead-days gibt es bei %1 nicht.</source>
        <translation>%1 has no option --lead-days.</translation>
    </message>
    <message>
        <source>Bei %1 fehlt der Dateiname (&quot;-&quot; für die Standardeingabe).</source>
        <translation>%1 needs a file name (&quot;-&quot; for standard input).</translation>
    </message>
</context>
<context>
    <name>CommandDispoOptions</name>
    <message>
        <source>Bei %1 ist keine Auftragsart angegeben (Angebote, Auftr, Intern, Aktiv oder MietVerkauf).</source>
        <translation>%1 names no kind of order (Angebote, Auftr, Intern, Aktiv or MietVerkauf).</translation>
    </message>
</context>
<context>
    <name>ConnectionStrings</name>
    <message>
        <source>Der Port &quot;%1&quot; in DatabaseServerName ist keine gültige Portnummer.</source>
        <translation>The port &quot;%1&quot; in DatabaseServerName is no valid port number.</translation>
    </message>
</context>
<context>
    <name>DatabaseConnection</name>
    <message>
        <source>Der Datenbank-Treiber %1 ist nicht installiert.</source>
        <translation>The database driver %1 is not installed.</translation>
    </message>
    <message>
        <source>Die Verbindung lässt sich nicht auf Nur-Lesen stellen (%1) und wird deshalb nicht verwendet: %2</source>
        <translation>The connection cannot be made read-only (%1) and is therefore not used: %2</translation>
    </message>
</context>
<context>
    <name>DatabaseType</name>
    <message>
        <source>Fehler bei der Initialisierung des Datenbanktyps. Der Datenbanktyp &quot;%1&quot; ist unzulässig. Bitte INI-Datei ändern .</source>
        <translation>Error while setting up the database type. The database type &quot;%1&quot; is not allowed. Please change the INI file.</translation>
    </message>
</context>
<context>
    <name>DateBar</name>
    <message>
        <source>Datum &amp;von:</source>
        <translation>Date &amp;from:</translation>
    </message>
    <message>
        <source>Datumsbeginn der Dispoanzeige festlegen</source>
        <translation>Set the first day shown</translation>
    </message>
    <message>
        <source>&amp;bis:</source>
        <translation>&amp;to:</translation>
    </message>
    <message>
        <source>Datumsende der Dispoanzeige festlegen</source>
        <translation>Set the last day shown</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Anzeige mit Bestandszahlen aktualisieren</source>
        <translation>Refresh the display with the stock figures</translation>
    </message>
    <message>
        <source>Lag/Fil:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Locations:</source>
        <translation>Locations:</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Farblegende anzeigen</source>
        <translation>Show the colour legend</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Exit the program</translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Kalender öffnen (F4)</source>
        <translation>Open the calendar (F4)</translation>
    </message>
    <message>
        <source>&apos;[S]&apos; ist kein gültiges Datum.</source>
        <translation>&apos;[S]&apos; is not a valid date.</translation>
    </message>
</context>
<context>
    <name>DayTableCommand</name>
    <message>
        <source>Die Tabelle konnte nicht vollständig ausgegeben werden.</source>
        <translation>The table could not be written completely.</translation>
    </message>
    <message>
        <source>Der Zeitraum ist ungültig: %1 liegt nach %2.</source>
        <translation>The period is invalid: %1 is after %2.</translation>
    </message>
    <message>
        <source>Die Tabelle wird nicht ausgegeben, weil beim Lesen der Daten ein Fehler aufgetreten ist.</source>
        <translation>The table is not written because an error occurred while reading the data.</translation>
    </message>
</context>
<context>
    <name>DayTableOutput</name>
    <message>
        <source>Artikel %1 (lfd. Nr. %2), Filiale &quot;%3&quot;, %4 bis %5, heute %6
</source>
        <translation>Article %1 (running no. %2), branch &quot;%3&quot;, %4 to %5, today %6
</translation>
    </message>
    <message>
        <source>Bestand disponierbar %1, mit nicht disponierbarem %2, Konzern %3
</source>
        <translation>Stock available %1, with unavailable %2, group-wide %3
</translation>
    </message>
    <message>
        <source>Dispo</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Belegt</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Angebot</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Sonder</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Werkst</source>
        <translation>Worksh</translation>
    </message>
    <message>
        <source>Transp</source>
        <translation>Transp</translation>
    </message>
    <message>
        <source>Bestellt</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>In prod</translation>
    </message>
    <message>
        <source>Posten</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <extracomment>Qt date format of the day table&apos;s rows, after the weekday</extracomment>
        <translation>dd/MM/yy</translation>
    </message>
</context>
<context>
    <name>DayView</name>
    <message>
        <source>Aktiver Auftrag</source>
        <translation>Issued order</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Angebot</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Interner Auftrag</source>
        <translation>Internal order</translation>
    </message>
    <message>
        <source>Auftr.Nr.   : %1</source>
        <translation>Order no.   : %1</translation>
    </message>
    <message>
        <source>Von         : %1 um %2</source>
        <translation>From        : %1 at %2</translation>
    </message>
    <message>
        <source>Bis         : %1 um %2</source>
        <translation>To          : %1 at %2</translation>
    </message>
    <message>
        <source>Kunde       : %1</source>
        <translation>Customer    : %1</translation>
    </message>
    <message>
        <source>VA-Ort      : %1</source>
        <translation>Event place : %1</translation>
    </message>
    <message>
        <source>VA-Name     : %1</source>
        <translation>Event       : %1</translation>
    </message>
    <message>
        <source>Filiale     : %1</source>
        <translation>Branch      : %1</translation>
    </message>
    <message>
        <source>Auftr.menge : %1</source>
        <translation>Order qty   : %1</translation>
    </message>
    <message>
        <source>Effekt.Menge: %1</source>
        <translation>Net qty     : %1</translation>
    </message>
    <message>
        <source>Fremd-Menge : %1</source>
        <translation>Sub-hired   : %1</translation>
    </message>
    <message>
        <source>Rückg.Menge : %1</source>
        <translation>Returned    : %1</translation>
    </message>
    <message>
        <source>Angelegt</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Bearbeitet von Werkstatt</source>
        <translation>Handled by the workshop</translation>
    </message>
    <message>
        <source>Ersatzteile bestellt</source>
        <translation>Spare parts ordered</translation>
    </message>
    <message>
        <source>In Reparatur</source>
        <translation>In repair</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>DGUV steht aus</source>
        <translation>DGUV test pending</translation>
    </message>
    <message>
        <source>UVV steht aus</source>
        <translation>UVV test pending</translation>
    </message>
    <message>
        <source>Menge: %1</source>
        <translation>Qty: %1</translation>
    </message>
    <message>
        <source>Fremd: %1</source>
        <translation>Sub-hired: %1</translation>
    </message>
    <message>
        <source>Zurück: %1</source>
        <translation>Returned: %1</translation>
    </message>
</context>
<context>
    <name>DayViewPage</name>
    <message>
        <source>Aufträge</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Reparaturen</source>
        <translation>Repairs</translation>
    </message>
    <message>
        <source>Tagesanzeiger</source>
        <translation>Day view</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Einen Tag zurück</source>
        <translation>One day back</translation>
    </message>
    <message>
        <source>Einen Tag vor</source>
        <translation>One day ahead</translation>
    </message>
    <message>
        <source>Ausgewählter Auftrag:</source>
        <translation>Selected order:</translation>
    </message>
    <message>
        <source>Öffnen...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Ausgewählten Auftrag öffnen</source>
        <translation>Open the selected order</translation>
    </message>
    <message>
        <source>Anzahl Aufträge: </source>
        <translation>Number of orders: </translation>
    </message>
    <message>
        <source>Gesamt-Tagesmenge:</source>
        <translation>Total for the day:</translation>
    </message>
    <message>
        <source>Ausgegeben:</source>
        <translation>Issued:</translation>
    </message>
</context>
<context>
    <name>DemoData</name>
    <message>
        <source>Die SQLite-Datei %1 kann nicht angelegt werden: %2</source>
        <translation>The SQLite file %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>Der Qt-Datenbanktreiber QMYSQL fehlt (Debian-Paket libqt6sql6-mysql).</source>
        <translation>The Qt database driver QMYSQL is missing (Debian package libqt6sql6-mysql).</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Datenbank %1 auf %2:%3: %4</source>
        <translation>No connection to the database %1 on %2:%3: %4</translation>
    </message>
    <message>
        <source>Der Server muss mit lower_case_table_names=1 laufen (gefunden: %1).</source>
        <translation>The server must run with lower_case_table_names=1 (found: %1).</translation>
    </message>
    <message>
        <source>Die Transaktion kann nicht beginnen: %1</source>
        <translation>The transaction cannot begin: %1</translation>
    </message>
    <message>
        <source>Die Daten können nicht gespeichert werden: %1</source>
        <translation>The data cannot be stored: %1</translation>
    </message>
    <message>
        <source>Es fehlt ein gültiges Tagesdatum.</source>
        <translation>A valid date for today is missing.</translation>
    </message>
    <message>
        <source>Der Umfang (--scale) darf nicht negativ sein.</source>
        <translation>The size (--scale) must not be negative.</translation>
    </message>
    <message>
        <source>Ungültiges Tabellenpräfix: %1 (erlaubt sind Buchstaben, Ziffern und _).</source>
        <translation>Invalid table prefix: %1 (letters, digits and _ are allowed).</translation>
    </message>
    <message>
        <source>Unbekannte Option: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Die Option %1 braucht einen Wert.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Die Option --install braucht einen Ordner.</source>
        <translation>The option --install needs a folder.</translation>
    </message>
    <message>
        <source>Die Option --sqlite braucht einen Dateinamen.</source>
        <translation>The option --sqlite needs a file name.</translation>
    </message>
    <message>
        <source>Ungültiger Port: %1 (erwartet 1 bis 65535).</source>
        <translation>Invalid port: %1 (expected 1 to 65535).</translation>
    </message>
    <message>
        <source>Ungültiger Wert für --scale: %1 (erwartet eine ganze Zahl von 0 bis 10000000).</source>
        <translation>Invalid value for --scale: %1 (expected a whole number from 0 to 10000000).</translation>
    </message>
    <message>
        <source>Ungültiges Datum für --today: %1 (erwartet TT.MM.JJJJ).</source>
        <translation>Invalid date for --today: %1 (expected DD.MM.YYYY).</translation>
    </message>
    <message>
        <source>--install schreibt seine eigene SQLite-Datenbank: --sqlite und --mysql gehen nicht zusammen damit.</source>
        <translation>--install writes its own SQLite database: --sqlite and --mysql do not go with it.</translation>
    </message>
    <message>
        <source>--install schreibt eine Demo ohne Tabellenpräfix: --prefix geht nicht zusammen damit.</source>
        <translation>--install writes a demo without a table prefix: --prefix does not go with it.</translation>
    </message>
    <message>
        <source>Bitte genau eines von --install &lt;Ordner&gt;, --sqlite &lt;Datei&gt; und --mysql angeben.</source>
        <translation>Please give exactly one of --install &lt;folder&gt;, --sqlite &lt;file&gt; and --mysql.</translation>
    </message>
    <message>
        <source>Für --mysql werden --user und --database gebraucht.</source>
        <translation>--mysql needs --user and --database.</translation>
    </message>
    <message>
        <source>Aufruf:
  vmdispo-demodata --install &lt;Ordner&gt; [--scale N] [--today TT.MM.JJJJ] [/LNG=&lt;Sprache&gt;]
  vmdispo-demodata --sqlite &lt;Datei&gt; [--scale N] [--today TT.MM.JJJJ] [--prefix P]
  vmdispo-demodata --mysql --host H --port P --user U --password W --database D
                   [--scale N] [--today TT.MM.JJJJ] [--prefix P]
Legt die Tabellen an (eine vorhandene SQLite-Datei wird ersetzt, vorhandene MySQL-Tabellen
werden gelöscht) und schreibt die Demodaten. Ohne --password gilt die Umgebungsvariable
VMDISPO_DEMO_DB_PASSWORD. --scale N gibt dem Artikel BENCH-1 N zusätzliche Bewegungen.
Ohne --today gilt das heutige Datum. --prefix setzt ein Tabellenpräfix vor jeden
Tabellennamen (Buchstaben, Ziffern, _).
--install schreibt eine ganze Demo-Installation in den Ordner: die SQLite-Datenbank
vmdispo-demo.sqlite und die Haupt-INI-Datei VELMAR.INI; danach öffnet
&quot;vmdispo /K=&lt;Ordner&gt;/VELMAR /U=DEMO /P=DEMO&quot; die Demo. Eine VELMAR.INI mit anderem Inhalt
bleibt unangetastet. /LNG=ENG gibt die Meldungen englisch aus.
</source>
        <translation>Usage:
  vmdispo-demodata --install &lt;folder&gt; [--scale N] [--today DD.MM.YYYY] [/LNG=&lt;language&gt;]
  vmdispo-demodata --sqlite &lt;file&gt; [--scale N] [--today DD.MM.YYYY] [--prefix P]
  vmdispo-demodata --mysql --host H --port P --user U --password W --database D
                   [--scale N] [--today DD.MM.YYYY] [--prefix P]
Creates the tables (an existing SQLite file is replaced, existing MySQL tables
are dropped) and writes the demo data. Without --password the environment variable
VMDISPO_DEMO_DB_PASSWORD applies. --scale N gives the article BENCH-1 N more movements.
Without --today today&apos;s date applies. --prefix puts a table prefix before every
table name (letters, digits, _).
--install writes a whole demo installation into the folder: the SQLite database
vmdispo-demo.sqlite and the main INI file VELMAR.INI; then
&quot;vmdispo /K=&lt;folder&gt;/VELMAR /U=DEMO /P=DEMO&quot; opens the demo. A VELMAR.INI with other content
stays untouched. /LNG=ENG writes the messages in English.
</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon mit anderem Inhalt; sie bleibt, wie sie ist.</source>
        <translation>The file %1 exists already with other content; it stays as it is.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>%1 Zeilen in %2 Tabellen geschrieben (Stichtag %3, Musterartikel %4).
</source>
        <translation>%1 rows written to %2 tables (reference day %3, showcase article %4).
</translation>
    </message>
    <message>
        <source>Demo-Installation in %1: vmdispo /K=%2 /U=DEMO /P=DEMO
</source>
        <translation>Demo installation in %1: vmdispo /K=%2 /U=DEMO /P=DEMO
</translation>
    </message>
    <message>
        <source>Das Tabellenskript %1 fehlt im Programm.</source>
        <translation>The table script %1 is missing from the program.</translation>
    </message>
    <message>
        <source>Die Tabellen konnten nicht angelegt werden: %1 (bei &quot;%2&quot;)</source>
        <translation>The tables could not be created: %1 (at &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>Die Tabelle %1 fehlt in der Datenbank.</source>
        <translation>The table %1 is missing from the database.</translation>
    </message>
    <message>
        <source>Die Tabelle %1 hat keine Spalte %2.</source>
        <translation>The table %1 has no column %2.</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben in die Tabelle %1: %2</source>
        <translation>Error while writing to the table %1: %2</translation>
    </message>
    <message>
        <source>Die Einfügeanweisung für die Tabelle %1 ist fehlerhaft: %2</source>
        <translation>The insert statement for the table %1 is faulty: %2</translation>
    </message>
</context>
<context>
    <name>DisplayFormat</name>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>Qt date format of the date fields, lists and messages</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>dd.MM.</source>
        <extracomment>Qt date format of a day without its year (grid heads, timeline)</extracomment>
        <translation>dd/MM</translation>
    </message>
    <message>
        <source>d.</source>
        <extracomment>Qt date format of the day of the month alone (narrow grid columns)</extracomment>
        <translation>d</translation>
    </message>
    <message>
        <source>de_DE</source>
        <extracomment>Qt locale name whose digits, separators and day names are shown</extracomment>
        <translation>en_GB</translation>
    </message>
</context>
<context>
    <name>DispoGrid</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mär</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Okt</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dez</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Su</translation>
    </message>
</context>
<context>
    <name>DispoOptions</name>
    <message>
        <source>Angebote</source>
        <translation>Quotes</translation>
    </message>
    <message>
        <source>Aufträge</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Interne Auftr.</source>
        <translation>Internal orders</translation>
    </message>
    <message>
        <source>Aktive Auftr.</source>
        <translation>Issued orders</translation>
    </message>
    <message>
        <source>Mietverkaufs-Aufträge</source>
        <translation>Rental-sale orders</translation>
    </message>
    <message>
        <source>Abgeschlossene Aufträge</source>
        <translation>Closed orders</translation>
    </message>
    <message>
        <source>Transportaufträge MultiLager</source>
        <translation>Transports between branches</translation>
    </message>
    <message>
        <source>Linie für nicht disponierbare Artikel</source>
        <translation>Line for unavailable pieces</translation>
    </message>
    <message>
        <source>Bestellungen</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Fertigung</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Werkstatt-Aufträge anzeigen</source>
        <translation>Show workshop orders</translation>
    </message>
    <message>
        <source>Werkstatt-Aufträge ohne Vor-Aufträge</source>
        <translation>Workshop orders without earlier orders</translation>
    </message>
</context>
<context>
    <name>DispoRequest</name>
    <message>
        <source>Es läuft kein VELMAR-Dispo dieses Benutzers.</source>
        <translation>No VELMAR-Dispo of this user is running.</translation>
    </message>
    <message>
        <source>VELMAR-Dispo hat die Anfrage nicht beantwortet.</source>
        <translation>VELMAR-Dispo did not answer the request.</translation>
    </message>
</context>
<context>
    <name>EnsureFolder</name>
    <message>
        <source>Der Ordner [LF][LF]&quot;[S]&quot;[LF][LF] konnte nicht angelegt werden!</source>
        <translation>The folder [LF][LF]&quot;[S]&quot;[LF][LF] could not be created!</translation>
    </message>
</context>
<context>
    <name>FileExistsInFolder</name>
    <message>
        <source>Datei [S] in dem Ordner [S] nicht gefunden!</source>
        <translation>File [S] not found in the folder [S]!</translation>
    </message>
</context>
<context>
    <name>FreeArticlesChoice</name>
    <message>
        <source>Freie Artikel</source>
        <translation>Free articles</translation>
    </message>
    <message>
        <source>Artikel, die im Zeitraum %1 an jedem Tag frei sind:</source>
        <translation>Articles that are free on every day of the period %1:</translation>
    </message>
    <message>
        <source>Alle Artikel</source>
        <translation>All articles</translation>
    </message>
    <message>
        <source>&amp;Gruppe:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>&amp;Mindestens frei:</source>
        <translation>At least &amp;free:</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>Stück</source>
        <comment>nach der Mindestzahl</comment>
        <translation>
            <numerusform>piece</numerusform>
            <numerusform>pieces</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FreeCommand</name>
    <message>
        <source>Freie Artikel vom %1 bis %2%3%4, mindestens %5 frei: %6 Artikel
</source>
        <translation>Free articles from %1 to %2%3%4, at least %5 free: %6 articles
</translation>
    </message>
    <message>
        <source>, Filiale %1</source>
        <translation>, branch %1</translation>
    </message>
    <message>
        <source>, Gruppe %1</source>
        <translation>, group %1</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Min. Dispo</source>
        <translation>Min. free</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Die Liste konnte nicht vollständig ausgegeben werden.</source>
        <translation>The list could not be written completely.</translation>
    </message>
    <message>
        <source>Die Liste der freien Artikel ist unvollständig: beim Lesen der Daten ist ein Fehler aufgetreten.</source>
        <translation>The list of free articles is incomplete: an error occurred while reading the data.</translation>
    </message>
</context>
<context>
    <name>GridResolution</name>
    <message numerus="yes">
        <source>%1 Artikel pro Block</source>
        <translation>
            <numerusform>%1 article per block</numerusform>
            <numerusform>%1 articles per block</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HtmlReport</name>
    <message>
        <source>Die Temporäre HTML-Datei &quot;[S]&quot; konnte nicht geöffnet werden![LF]Bitte überprüfen den Namen!</source>
        <translation>The temporary HTML file &quot;[S]&quot; could not be opened![LF]Please check the name!</translation>
    </message>
</context>
<context>
    <name>HtmlView</name>
    <message>
        <source>Die Seite &apos;%1&apos; kann nicht gelesen werden.</source>
        <translation>The page &apos;%1&apos; cannot be read.</translation>
    </message>
    <message>
        <source>Die Seite &apos;%1&apos; ist zu groß für die Anzeige.</source>
        <translation>The page &apos;%1&apos; is too large to show.</translation>
    </message>
</context>
<context>
    <name>HttpServer</name>
    <message>
        <source>Die Adresse ist zu lang (höchstens %1 Zeichen).</source>
        <translation>The address is too long (at most %1 characters).</translation>
    </message>
    <message>
        <source>Zu viele oder zu lange Kopfzeilen (höchstens %1 Zeilen, zusammen %2 KB).</source>
        <translation>Too many or too long header lines (at most %1 lines, %2 KB together).</translation>
    </message>
    <message>
        <source>Die Anfrage ist zu groß (höchstens %1 KB).</source>
        <translation>The request is too large (at most %1 KB).</translation>
    </message>
    <message>
        <source>Die Anfrage ist kein gültiges HTTP.</source>
        <translation>The request is not valid HTTP.</translation>
    </message>
    <message>
        <source>Die Anfrage konnte nicht vollständig beantwortet werden.</source>
        <translation>The request could not be answered in full.</translation>
    </message>
    <message>
        <source>Zu viele offene Verbindungen von dieser Adresse (höchstens %1).</source>
        <translation>Too many open connections from this address (at most %1).</translation>
    </message>
    <message>
        <source>Der Dienst hat zu viele offene Verbindungen; bitte gleich wieder versuchen.</source>
        <translation>The service has too many open connections; please try again in a moment.</translation>
    </message>
    <message>
        <source>Zertifikat oder Schlüssel kann nicht gelesen werden.</source>
        <translation>The certificate or the key cannot be read.</translation>
    </message>
    <message>
        <source>Auf %1:%2 kann nicht gelauscht werden.</source>
        <translation>Cannot listen on %1:%2.</translation>
    </message>
</context>
<context>
    <name>KnownGroup</name>
    <message>
        <source>Die Gruppe &quot;%1&quot; wurde nicht gefunden.</source>
        <translation>The group &quot;%1&quot; was not found.</translation>
    </message>
</context>
<context>
    <name>LegendPanel</name>
    <message>
        <source>Angebot</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Werkstatt</source>
        <translation>Workshop</translation>
    </message>
    <message>
        <source>Aktiv/Ausgegeben</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Fremd</source>
        <translation>Sub-hired</translation>
    </message>
    <message>
        <source>Fertigung</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Prio in Bear.</source>
        <translation>Prio in progress</translation>
    </message>
    <message>
        <source>Balken-Farben:</source>
        <translation>Bar colours:</translation>
    </message>
    <message>
        <source>Zus. Spalten-Farben in Tabellen:</source>
        <translation>Extra column colours in tables:</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>LinesCheckDialog</name>
    <message>
        <source>Anfrage prüfen</source>
        <translation>Check a request</translation>
    </message>
    <message>
        <source>Je Zeile: Artikel, Von, Bis, Menge, Filiale, wahlweise Lfd.Nr., Zeit von, Zeit bis – durch Tabulator getrennt, wie aus einer Tabelle eingefügt; eine Kopfzeile darf dabei sein. Die Zeilen werden geprüft, als wären sie ein Auftrag; gebucht wird nichts.</source>
        <translation>One line each: article, from, to, quantity, branch, optionally running no., time from, time to – separated by tabs, as pasted from a spreadsheet; a head line may come first. The lines are checked as if they were an order; nothing is booked.</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ListColumns</name>
    <message>
        <source>Auftr.Nr</source>
        <translation>Order no</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Datum von</source>
        <translation>Date from</translation>
    </message>
    <message>
        <source>Zeit von</source>
        <translation>Time from</translation>
    </message>
    <message>
        <source>Datum bis</source>
        <translation>Date to</translation>
    </message>
    <message>
        <source>Zeit bis</source>
        <translation>Time to</translation>
    </message>
    <message>
        <source>Auftr.~menge</source>
        <translation>Order~qty</translation>
    </message>
    <message>
        <source>Fremd-~menge</source>
        <translation>Sub-hired~qty</translation>
    </message>
    <message>
        <source>Resrve-~menge</source>
        <translation>Reserve~qty</translation>
    </message>
    <message>
        <source>Akt.~ausgeg-</source>
        <translation>Now~issued</translation>
    </message>
    <message>
        <source>Ausg.~fremd</source>
        <translation>Issued~sub-hired</translation>
    </message>
    <message>
        <source>Bish.~zurück</source>
        <translation>Returned~so far</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>VA-Ort</source>
        <translation>Event place</translation>
    </message>
    <message>
        <source>VA-Name</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Kap.</source>
        <translation>Chap.</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Fertig am</source>
        <translation>Done on</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Prio</source>
        <translation>Prio</translation>
    </message>
    <message>
        <source>Sond.St.</source>
        <translation>Spec.st.</translation>
    </message>
    <message>
        <source>Versand</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <source>M/V</source>
        <translation>R/S</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Sts.~Nr.</source>
        <translation>Status~no.</translation>
    </message>
    <message>
        <source>MI</source>
        <translation>MI</translation>
    </message>
    <message>
        <source>Fil</source>
        <translation>Br.</translation>
    </message>
    <message>
        <source>Auftr.~Nr.</source>
        <translation>Order~no.</translation>
    </message>
    <message>
        <source>Stst</source>
        <translation>St.</translation>
    </message>
    <message>
        <source>Dat.von</source>
        <translation>Date from</translation>
    </message>
    <message>
        <source>Dat.bis</source>
        <translation>Date to</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Ausg.~Menge</source>
        <translation>Issued~qty</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Returned</translation>
    </message>
    <message>
        <source>Ausg.~Fremd</source>
        <translation>Issued~sub-hired</translation>
    </message>
    <message>
        <source>Zurück~Fremd</source>
        <translation>Returned~sub-hired</translation>
    </message>
    <message>
        <source>Altern.</source>
        <translation>Altern.</translation>
    </message>
    <message>
        <source>Anspr.~Pers.</source>
        <translation>Contact~person</translation>
    </message>
    <message>
        <source>Bearb.</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Best.Nr.</source>
        <translation>Purchase no.</translation>
    </message>
    <message>
        <source>Best.~Kap.</source>
        <translation>Purch.~chap.</translation>
    </message>
    <message>
        <source>Best.~Pos.</source>
        <translation>Purch.~pos.</translation>
    </message>
    <message>
        <source>Zeit~von</source>
        <translation>Time~from</translation>
    </message>
    <message>
        <source>Zeit~bis</source>
        <translation>Time~to</translation>
    </message>
    <message>
        <source>Filiale~Pos.</source>
        <translation>Branch~pos.</translation>
    </message>
    <message>
        <source>Filiale~Auftr.</source>
        <translation>Branch~order</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Ko.menge</source>
        <translation>Comm. qty</translation>
    </message>
    <message>
        <source>Pro.~leiter</source>
        <translation>Project~lead</translation>
    </message>
    <message>
        <source>Rsrve-~menge</source>
        <translation>Reserve~qty</translation>
    </message>
    <message>
        <source>Sats.~Auftr</source>
        <translation>Sat.~order</translation>
    </message>
    <message>
        <source>Tech.~Leiter</source>
        <translation>Tech.~lead</translation>
    </message>
    <message>
        <source>VA von</source>
        <translation>Event from</translation>
    </message>
    <message>
        <source>VA bis</source>
        <translation>Event to</translation>
    </message>
    <message>
        <source>VA von~Zeit</source>
        <translation>Event from~time</translation>
    </message>
    <message>
        <source>VA bis~zeit</source>
        <translation>Event to~time</translation>
    </message>
    <message>
        <source>Stand/~Halle</source>
        <translation>Stand/~hall</translation>
    </message>
    <message>
        <source>Transf.-~Menge</source>
        <translation>Transfer~qty</translation>
    </message>
    <message>
        <source>Bearb.Status</source>
        <translation>Work status</translation>
    </message>
    <message>
        <source>Fertig~Soll-Dat.</source>
        <translation>Due~date</translation>
    </message>
    <message>
        <source>LfdNr.</source>
        <translation>Running no.</translation>
    </message>
    <message>
        <source>Inv.Nr.</source>
        <translation>Inv. no.</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Fehler-Beschreibung</source>
        <translation>Fault description</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Werkst.Bemerkung</source>
        <translation>Workshop remark</translation>
    </message>
    <message>
        <source>Rep.Kurzname</source>
        <translation>Repair short name</translation>
    </message>
    <message>
        <source>Rep.Ort</source>
        <translation>Repair place</translation>
    </message>
    <message>
        <source>Int./~Ext.</source>
        <translation>Int./~ext.</translation>
    </message>
    <message>
        <source>Rep.Nr</source>
        <translation>Repair no</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>LiefAnschr</source>
        <translation>Delivery address</translation>
    </message>
    <message>
        <source>Transport-Art</source>
        <translation>Transport kind</translation>
    </message>
    <message>
        <source>AuftrNr</source>
        <translation>Order no</translation>
    </message>
    <message>
        <source>Von Filiale</source>
        <translation>From branch</translation>
    </message>
    <message>
        <source>An Filiale</source>
        <translation>To branch</translation>
    </message>
    <message>
        <source>Auftrag Status</source>
        <translation>Order status</translation>
    </message>
    <message>
        <source>Auftrag Status Info</source>
        <translation>Order status info</translation>
    </message>
    <message>
        <source>PosNr.</source>
        <translation>Pos. no.</translation>
    </message>
    <message>
        <source>Position Status</source>
        <translation>Position status</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Ausg. Menge</source>
        <translation>Issued qty</translation>
    </message>
    <message>
        <source>Position Status Info</source>
        <translation>Position status info</translation>
    </message>
    <message>
        <source>Erst-Trans-Filiale</source>
        <translation>First transport branch</translation>
    </message>
    <message>
        <source>Zweit-Transp.-Filiale</source>
        <translation>Second transport branch</translation>
    </message>
    <message>
        <source>Haupt-TransportNr.</source>
        <translation>Main transport no.</translation>
    </message>
    <message>
        <source>BEARBEITUNGS_STATUS_NR</source>
        <translation>BEARBEITUNGS_STATUS_NR</translation>
    </message>
    <message>
        <source>BEARBEITUNGS_STATUS_NR_1</source>
        <translation>BEARBEITUNGS_STATUS_NR_1</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Lieferdatum</source>
        <translation>Delivery date</translation>
    </message>
    <message>
        <source>Bestellte~Menge</source>
        <translation>Ordered~qty</translation>
    </message>
    <message>
        <source>Bisher~geliefert</source>
        <translation>Delivered~so far</translation>
    </message>
    <message>
        <source>Bestell-Art</source>
        <translation>Purchase kind</translation>
    </message>
    <message>
        <source>Zu Auftr.Nr.</source>
        <translation>For order no.</translation>
    </message>
    <message>
        <source>Dispo von</source>
        <translation>Booked from</translation>
    </message>
    <message>
        <source>Dispo bis</source>
        <translation>Booked to</translation>
    </message>
    <message>
        <source>Fert.Auftr.~Nr.</source>
        <translation>Prod. order~no.</translation>
    </message>
    <message>
        <source>Soll-Beginn~Datum</source>
        <translation>Planned start~date</translation>
    </message>
    <message>
        <source>Soll-Begin~Uhrzeit</source>
        <translation>Planned start~time</translation>
    </message>
    <message>
        <source>Fertig-Soll-~Datum</source>
        <translation>Due~date</translation>
    </message>
    <message>
        <source>Fertig-Soll-~Zeit</source>
        <translation>Due~time</translation>
    </message>
    <message>
        <source>Verp.~einheit</source>
        <translation>Pack~unit</translation>
    </message>
    <message>
        <source>Soll-~Menge</source>
        <translation>Planned~qty</translation>
    </message>
    <message>
        <source>Fertig-~Menge</source>
        <translation>Done~qty</translation>
    </message>
    <message>
        <source>CH-Nummer</source>
        <translation>Batch number</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Fzg.-~Name</source>
        <translation>Vehicle~name</translation>
    </message>
    <message>
        <source>Amtl.~Kennzch</source>
        <translation>Licence~plate</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Auftr.~Menge</source>
        <translation>Order~qty</translation>
    </message>
    <message>
        <source>Hin~to</source>
        <translation>Out~t</translation>
    </message>
    <message>
        <source>Hin~m³</source>
        <translation>Out~m³</translation>
    </message>
    <message>
        <source>Zurück~to</source>
        <translation>Back~t</translation>
    </message>
    <message>
        <source>Zurück~m³</source>
        <translation>Back~m³</translation>
    </message>
    <message>
        <source>Auftr.Nr.</source>
        <translation>Order no.</translation>
    </message>
    <message>
        <source>Dat.~von</source>
        <translation>Date~from</translation>
    </message>
    <message>
        <source>Dat.~bis</source>
        <translation>Date~to</translation>
    </message>
    <message>
        <source>Fremd</source>
        <translation>Sub-hired</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Akt.~ausg.</source>
        <translation>Now~issued</translation>
    </message>
    <message>
        <source>Bearb.~Status</source>
        <translation>Work~status</translation>
    </message>
    <message>
        <source>Fahrauftr.~von</source>
        <translation>Trip~from</translation>
    </message>
    <message>
        <source>Fahrauftr.~bis</source>
        <translation>Trip~to</translation>
    </message>
    <message>
        <source>Ziel~Text</source>
        <translation>Destination~text</translation>
    </message>
    <message>
        <source>Fahrauftr.~Nr</source>
        <translation>Trip~no</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Ges.-~Best.</source>
        <translation>Total~stock</translation>
    </message>
    <message>
        <source>Akt.~Best.</source>
        <translation>In~stock</translation>
    </message>
    <message>
        <source>Nicht~Disp.</source>
        <translation>Not~avail.</translation>
    </message>
    <message>
        <source>Lager~artikel</source>
        <translation>Stock~article</translation>
    </message>
    <message>
        <source>Einzel-~Artikel</source>
        <translation>Single~piece</translation>
    </message>
    <message>
        <source>Mietpreis~Tag</source>
        <translation>Rent~day</translation>
    </message>
    <message>
        <source>VK 1</source>
        <translation>Price 1</translation>
    </message>
    <message>
        <source>Obergruppe</source>
        <translation>Top group</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Unt.Gruppe</source>
        <translation>Subgroup</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Bestell.Nr.</source>
        <translation>Order code</translation>
    </message>
    <message>
        <source>Art.~art</source>
        <translation>Art.~kind</translation>
    </message>
    <message>
        <source>Dispo.~Artikel</source>
        <translation>Avail.~article</translation>
    </message>
    <message>
        <source>Lager~ort</source>
        <translation>Storage~place</translation>
    </message>
    <message>
        <source>Mietpreis~Wo</source>
        <translation>Rent~week</translation>
    </message>
    <message>
        <source>Mietpreis~Mon.</source>
        <translation>Rent~month</translation>
    </message>
    <message>
        <source>Verk.~Bestand</source>
        <translation>Sales~stock</translation>
    </message>
    <message>
        <source>Mind.~Best.</source>
        <translation>Min.~stock</translation>
    </message>
    <message>
        <source>Best.~best.</source>
        <translation>Stock~ordered</translation>
    </message>
    <message>
        <source>Best.vor.~menge</source>
        <translation>Suggested~qty</translation>
    </message>
    <message>
        <source>Fil.~Ges.</source>
        <translation>Branch~total</translation>
    </message>
    <message>
        <source>Fil.~N.Disp</source>
        <translation>Branch~not avail.</translation>
    </message>
    <message>
        <source>Fil.~Akt.Miete</source>
        <translation>Branch~rent now</translation>
    </message>
    <message>
        <source>Fil.~Akt.Verk</source>
        <translation>Branch~sale now</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>BESTANDAKT</source>
        <translation>BESTANDAKT</translation>
    </message>
    <message>
        <source>EINZELARTIKEL</source>
        <translation>EINZELARTIKEL</translation>
    </message>
    <message>
        <source>VKPREIS1</source>
        <translation>VKPREIS1</translation>
    </message>
    <message>
        <source>MIETPREISWO_W</source>
        <translation>MIETPREISWO_W</translation>
    </message>
    <message>
        <source>FILBESTNICHTDISP</source>
        <translation>FILBESTNICHTDISP</translation>
    </message>
    <message>
        <source>Lager/Filiale</source>
        <translation>Warehouse/branch</translation>
    </message>
    <message>
        <source>Miete~disponierbar</source>
        <translation>Rental~available</translation>
    </message>
    <message>
        <source>Miete~nicht disponierb.</source>
        <translation>Rental~unavailable</translation>
    </message>
    <message>
        <source>Miete~Aktuell</source>
        <translation>Rental~in stock</translation>
    </message>
    <message>
        <source>Verkaufs-~Bestand</source>
        <translation>Sales~stock</translation>
    </message>
    <message>
        <source>Lager-Ort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Artikel Eigentümer Bestand~(Artikel-Besitzer-Bestand)</source>
        <translation>Owner&apos;s stock~(stock of the article&apos;s owner)</translation>
    </message>
    <message>
        <source>Aktuelle Artikel Diferenz~ (entstanden z.B. durch Transport)</source>
        <translation>Current difference~ (e.g. from a transport)</translation>
    </message>
</context>
<context>
    <name>LoadDispoMovements</name>
    <message>
        <source>Bei der Bestell-Berechnung ist ein Fehler aufgetreten:[LF][LF][S]</source>
        <translation>An error occurred while computing the purchases:[LF][LF][S]</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Benutzername oder Passwort ist ungültig!</source>
        <translation>User name or password is invalid!</translation>
    </message>
    <message>
        <source>Der Benutzername ist ungültig: er darf kein &quot;/&quot;, kein &quot;\&quot;, kein &quot;..&quot; und keine Steuerzeichen enthalten!</source>
        <translation>The user name is invalid: it may not contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters!</translation>
    </message>
    <message>
        <source>Benutzername oder Passwort ist nicht angegeben!</source>
        <translation>User name or password is missing!</translation>
    </message>
</context>
<context>
    <name>LoginTokens</name>
    <message>
        <source>Der Anmeldeordner %1 fehlt und kann nicht angelegt werden.</source>
        <translation>The login folder %1 is missing and cannot be created.</translation>
    </message>
    <message>
        <source>Der Anmeldeordner %1 muss dem Benutzer des Dienstes gehören und nur ihm zugänglich sein (chmod 700).</source>
        <translation>The login folder %1 must belong to the service&apos;s user and be accessible to that user only (chmod 700).</translation>
    </message>
    <message>
        <source>Der Anmeldeschlüssel %1 kann nicht gelesen werden.</source>
        <translation>The login key %1 cannot be read.</translation>
    </message>
    <message>
        <source>Der Anmeldeschlüssel %1 darf nur für den Benutzer des Dienstes lesbar sein (chmod 600).</source>
        <translation>The login key %1 must be readable by the service&apos;s user only (chmod 600).</translation>
    </message>
    <message>
        <source>Der Anmeldeschlüssel %1 muss 32 bis 4096 Byte lang sein.</source>
        <translation>The login key %1 must be 32 to 4096 bytes long.</translation>
    </message>
    <message>
        <source>Die Anmeldung kann im Anmeldeordner %1 nicht vermerkt werden: %2</source>
        <translation>The login cannot be recorded in the login folder %1: %2</translation>
    </message>
</context>
<context>
    <name>MainIni</name>
    <message>
        <source>Die Konfigurationsdatei &quot;[S]&quot; wurde nicht gefunden. Es gelten die Standard-Einstellungen.</source>
        <translation>The configuration file &quot;[S]&quot; was not found. The standard settings apply.</translation>
    </message>
    <message>
        <source>Die Konfigurationsdatei &quot;[S]&quot; kann nicht gelesen werden ([S]). Es gelten die Standard-Einstellungen.</source>
        <translation>The configuration file &quot;[S]&quot; cannot be read ([S]). The standard settings apply.</translation>
    </message>
    <message>
        <source>Die Konfigurationsdatei &quot;[S]&quot; kann nicht geschrieben werden.[LF]Der Eintrag [S] [S]=[S] wurde nicht gespeichert.</source>
        <translation>The configuration file &quot;[S]&quot; cannot be written.[LF]The entry [S] [S]=[S] was not saved.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Programm beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Auftrag</source>
        <translation>&amp;Order</translation>
    </message>
    <message>
        <source>&amp;Dispo-Service</source>
        <translation>&amp;Availability service</translation>
    </message>
    <message>
        <source>Auftrag &amp;prüfen ...</source>
        <translation>&amp;Check order ...</translation>
    </message>
    <message>
        <source>Ob jede Position eines Auftrags lieferbar ist</source>
        <translation>Whether every position of an order can be delivered</translation>
    </message>
    <message>
        <source>&amp;Fehlmengen ...</source>
        <translation>&amp;Shortages ...</translation>
    </message>
    <message>
        <source>Alle Artikel, die im Zeitraum knapp werden</source>
        <translation>All articles that run short in the period</translation>
    </message>
    <message>
        <source>Freie &amp;Artikel ...</source>
        <translation>Free &amp;articles ...</translation>
    </message>
    <message>
        <source>Alle Artikel, die im ganzen Zeitraum frei sind</source>
        <translation>All articles that are free over the whole period</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Ü&amp;berlappend</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Nebeneinander</source>
        <translation>Tile &amp;vertically</translation>
    </message>
    <message>
        <source>&amp;Untereinander</source>
        <translation>Tile &amp;horizontally</translation>
    </message>
    <message>
        <source>&amp;Symbole anordnen</source>
        <translation>&amp;Arrange icons</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Hilfethemen</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Online-Hilfe</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>&amp;TALMERA im Internet</source>
        <translation>&amp;TALMERA on the internet</translation>
    </message>
    <message>
        <source>TALMERA-Internet Homepage öffnen</source>
        <translation>Open the TALMERA homepage</translation>
    </message>
    <message>
        <source>TALMERA-Wiki</source>
        <translation>TALMERA wiki</translation>
    </message>
    <message>
        <source>TALMERA-Wiki im Internet öffnen</source>
        <translation>Open the TALMERA wiki</translation>
    </message>
    <message>
        <source>&amp;E-Mail an den Support</source>
        <translation>&amp;E-mail to support</translation>
    </message>
    <message>
        <source>EMail an den Support schreiben</source>
        <translation>Write an e-mail to support</translation>
    </message>
    <message>
        <source>A&amp;nfrage prüfen ...</source>
        <translation>Check a &amp;request ...</translation>
    </message>
    <message>
        <source>Ob Zeilen, die noch nicht gebucht sind, lieferbar wären</source>
        <translation>Whether lines not yet booked could be served</translation>
    </message>
</context>
<context>
    <name>MainStatusBar</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Verwendete Datenbank</source>
        <translation>Database in use</translation>
    </message>
    <message>
        <source>Programm-Version</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Benutzer-Name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Branch</translation>
    </message>
</context>
<context>
    <name>MakeConnection</name>
    <message>
        <source>Der Datenbank-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!</source>
        <translation>The database name is missing! It must be entered in the database configuration!</translation>
    </message>
    <message>
        <source>Der Server-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!</source>
        <translation>The server name is missing! It must be entered in the database configuration!</translation>
    </message>
    <message>
        <source>Problem beim Verbinden mit dem SQL-Server!</source>
        <translation>Problem connecting to the SQL server!</translation>
    </message>
    <message>
        <source>Die Datenbank-Datei &quot;[S]&quot; wurde nicht gefunden!</source>
        <translation>The database file &quot;[S]&quot; was not found!</translation>
    </message>
    <message>
        <source>Der Datenbanktyp &quot;[S]&quot; wird von diesem Programm nicht unterstützt. Bitte INI-Datei ändern (MSSQL, MYSQL oder SQLITE).</source>
        <translation>The database type &quot;[S]&quot; is not supported by this program. Please change the INI file (MSSQL, MYSQL or SQLITE).</translation>
    </message>
    <message>
        <source>Der SQL-Server liest Datumsangaben nicht als Tag.Monat.Jahr (SET LANGUAGE German ist nicht möglich). Die Verbindung wird nicht verwendet, damit keine Daten falsch gelesen werden.</source>
        <translation>The SQL server does not read dates as day.month.year (SET LANGUAGE German is not possible). The connection is not used, so that no data is read wrongly.</translation>
    </message>
    <message>
        <source>Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten.</source>
        <translation>An error occurred while connecting to the database server.</translation>
    </message>
    <message>
        <source>Problem beim Verbinden mit der Datenbank &quot;[S]&quot;!</source>
        <translation>Problem connecting to the database &quot;[S]&quot;!</translation>
    </message>
</context>
<context>
    <name>OkCancelRow</name>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Operations</name>
    <message>
        <source>Die Messwerte sind nur von diesem Rechner und den mit --metrics-from genannten Adressen aus lesbar.</source>
        <translation>The metrics can be read only from this machine and from the addresses named by --metrics-from.</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <source>Summenzeilen:</source>
        <translation>Sum rows:</translation>
    </message>
    <message>
        <source>Tagesanzeiger:</source>
        <translation>Day view:</translation>
    </message>
    <message>
        <source>Programm-Fenster:</source>
        <translation>Program window:</translation>
    </message>
    <message>
        <source>Im Windows-Info-Bereich anzeigen</source>
        <translation>Show in the system tray</translation>
    </message>
    <message>
        <source>Hinweis: Optionen werden in den zentralen Programm-Parametern eingestellt!</source>
        <translation>Note: the options are set in the central program parameters!</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Diese Option wird nicht gespeichert und muss bewusst eingeschaltet werden!</source>
        <translation>This option is not saved and must be switched on on purpose!</translation>
    </message>
    <message>
        <source> Anzeigen: </source>
        <translation> Show: </translation>
    </message>
</context>
<context>
    <name>OrderCheck</name>
    <message>
        <source>Der Auftrag [S] wurde nicht gefunden.</source>
        <translation>The order [S] was not found.</translation>
    </message>
    <message>
        <source>Auftrag %1: lieferbar</source>
        <translation>Order %1: deliverable</translation>
    </message>
    <message>
        <source>Auftrag %1: nicht lieferbar</source>
        <translation>Order %1: not deliverable</translation>
    </message>
    <message>
        <source>Auftrag %1: nicht vollständig prüfbar</source>
        <translation>Order %1: cannot be checked fully</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Sonderstatus</source>
        <translation>Special status</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>%1: %2 Stück, %3 – %4</source>
        <translation>%1: %2 pieces, %3 – %4</translation>
    </message>
    <message>
        <source>Anfrage: lieferbar</source>
        <translation>Request: deliverable</translation>
    </message>
    <message>
        <source>Anfrage: nicht lieferbar</source>
        <translation>Request: not deliverable</translation>
    </message>
    <message>
        <source>Anfrage: nicht vollständig prüfbar</source>
        <translation>Request: cannot be checked completely</translation>
    </message>
</context>
<context>
    <name>OrderCheckCommand</name>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Min. frei</source>
        <translation>Min. free</translation>
    </message>
    <message>
        <source>Erster Fehltag</source>
        <translation>First short day</translation>
    </message>
    <message>
        <source>Fehlt</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Die Prüfung konnte nicht vollständig ausgegeben werden.</source>
        <translation>The check could not be written completely.</translation>
    </message>
</context>
<context>
    <name>OrderCheckDialog</name>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Lfd.Nr.</source>
        <translation>Running no.</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Gezählt</source>
        <translation>Counted</translation>
    </message>
    <message>
        <source>Min. frei</source>
        <translation>Min. free</translation>
    </message>
    <message>
        <source>Erster Fehltag</source>
        <translation>First short day</translation>
    </message>
    <message>
        <source>Fehltage</source>
        <translation>Short days</translation>
    </message>
    <message>
        <source>Fehlt</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Auftrag prüfen</source>
        <translation>Check order</translation>
    </message>
    <message>
        <source>Belegt durch</source>
        <translation>Booked by</translation>
    </message>
    <message>
        <source>Der Auftrag hat keine Position mit einem Artikel.</source>
        <translation>The order has no position with an article.</translation>
    </message>
    <message>
        <source>Artikel anzeigen</source>
        <translation>Show article</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Die Position %1.%2 hat keinen Zeitraum und belegt nichts.</source>
        <translation>Position %1.%2 has no period and books nothing.</translation>
    </message>
    <message>
        <source>Am %1 (%2 frei) belegt nichts anderes %3.</source>
        <translation>On %1 (%2 free) nothing else books %3.</translation>
    </message>
    <message>
        <source>Am %1 (%2 frei) belegen %3 außerdem:</source>
        <translation>On %1 (%2 free) %3 is also booked by:</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Artikel nicht gefunden</source>
        <translation>article not found</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>short</translation>
    </message>
    <message>
        <source>ohne Zeitraum</source>
        <translation>no period</translation>
    </message>
    <message>
        <source>gedeckt</source>
        <translation>covered</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Stück</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Veranstaltung</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Die Position %1.%2 wurde nicht geprüft.</source>
        <translation>Position %1.%2 was not checked.</translation>
    </message>
    <message>
        <source>Anfrage prüfen</source>
        <translation>Check a request</translation>
    </message>
    <message>
        <source>Abgebbar</source>
        <translation>Can give</translation>
    </message>
    <message>
        <source>Vorschlag</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Bezugsquellen wurden nicht ermittelt.</source>
        <translation>Sources were not looked up.</translation>
    </message>
    <message>
        <source>Der Position fehlt nichts.</source>
        <translation>The position misses nothing.</translation>
    </message>
    <message>
        <source>Woher die %1 fehlenden Stück kommen können (andere Filialen vom %2 bis %3):</source>
        <translation>Where the %1 missing pieces can come from (other branches from %2 to %3):</translation>
    </message>
    <message>
        <source>Keine andere Filiale steht zur Wahl.</source>
        <translation>No other branch can be chosen.</translation>
    </message>
    <message>
        <source>Fremd anzumieten: %1 Stück</source>
        <translation>To sub-hire: %1 pieces</translation>
    </message>
    <message>
        <source>Bestellung %1 bringt %2 Stück ab %3</source>
        <translation>Purchase %1 brings %2 pieces from %3</translation>
    </message>
    <message>
        <source>Fertigungsauftrag %1 bringt %2 Stück ab %3</source>
        <translation>Production order %1 brings %2 pieces from %3</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
</context>
<context>
    <name>OrderCheckMenu</name>
    <message>
        <source>Auftrag prüfen ...</source>
        <translation>Check order ...</translation>
    </message>
</context>
<context>
    <name>OrderNumberDialog</name>
    <message>
        <source>Auftrag prüfen</source>
        <translation>Check order</translation>
    </message>
    <message>
        <source>&amp;Auftragsnummer:</source>
        <translation>&amp;Order number:</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OrdersPage</name>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Für diesen Artikel gibt es die u.a. Aufträge.</source>
        <translation>This article has the orders below.</translation>
    </message>
    <message>
        <source>Auftrag öffnen</source>
        <translation>Open order</translation>
    </message>
    <message>
        <source>Auftrag öffnen/bearbeiten</source>
        <translation>Open/edit the order</translation>
    </message>
    <message>
        <source>Aufträge in dem gewählten Zeitraum mit dem gewählten Artikel</source>
        <translation>Orders in the chosen period with the chosen article</translation>
    </message>
    <message>
        <source>Rechnen</source>
        <translation>Add up</translation>
    </message>
    <message>
        <source>Mengen der angeklickten Balken zusammenzählen</source>
        <translation>Add up the quantities of the clicked bars</translation>
    </message>
    <message>
        <source>Grafik drucken</source>
        <translation>Print chart</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Zur aktuellen Zeit springen (Pos1 und Ende: Anfang und Ende des Zeitraums)</source>
        <translation>Go to the present time (Home and End: start and end of the period)</translation>
    </message>
</context>
<context>
    <name>PageButtons</name>
    <message>
        <source>Dispo</source>
        <translation>Availability</translation>
    </message>
    <message>
        <source>Aufträge</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Bestellungen</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Transports</translation>
    </message>
    <message>
        <source>Zur Seite [Transporte] wechseln...</source>
        <translation>Go to the page [Transports]...</translation>
    </message>
    <message>
        <source>Fertigung</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Fahrzeuge</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Zur Seite [Fahrzeuge] wechseln. Dort werden Fahraufträge angezeigt, in denen der Artikel enthalten ist.</source>
        <translation>Go to the page [Vehicles]. It shows the trips that carry the article.</translation>
    </message>
</context>
<context>
    <name>PageQueryStep</name>
    <message>
        <source>Abfragefehler:[LF][LF][S]</source>
        <translation>Query error:[LF][LF][S]</translation>
    </message>
</context>
<context>
    <name>PeakToolTip</name>
    <message>
        <source>Auftrag %1</source>
        <translation>Order %1</translation>
    </message>
    <message>
        <source>ausgegeben</source>
        <translation>issued</translation>
    </message>
    <message>
        <source>Angebot %1</source>
        <translation>Quote %1</translation>
    </message>
    <message>
        <source>Intern. Auftrag %1</source>
        <translation>Internal order %1</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>Sonderstatus</source>
        <translation>special status</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Transport %1</source>
        <translation>Transport %1</translation>
    </message>
    <message>
        <source>Werkstatt %1</source>
        <translation>Workshop %1</translation>
    </message>
    <message>
        <source>Bestellung %1</source>
        <translation>Purchase %1</translation>
    </message>
    <message>
        <source>Fertigung %1</source>
        <translation>Production %1</translation>
    </message>
    <message>
        <source>Spitze %1 Uhr: %2 belegt</source>
        <translation>Peak %1: %2 booked</translation>
    </message>
    <message>
        <source>Verfügbar: %1</source>
        <translation>Free: %1</translation>
    </message>
    <message>
        <source>davon aus Fertigung erwartet: %1</source>
        <translation>of which expected from production: %1</translation>
    </message>
    <message>
        <source>Im Einsatz: %1</source>
        <translation>In use: %1</translation>
    </message>
    <message>
        <source>Fremd: %1</source>
        <translation>Sub-hired: %1</translation>
    </message>
    <message>
        <source>Bestellt: %1</source>
        <translation>Purchased: %1</translation>
    </message>
    <message>
        <source>Fertigung: %1</source>
        <translation>Production: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 Stück</source>
        <translation>
            <numerusform>%1 piece</numerusform>
            <numerusform>%1 pieces</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PeriodChoiceBox</name>
    <message>
        <source>Eine Woche</source>
        <translation>One week</translation>
    </message>
    <message>
        <source>Zwei Wochen</source>
        <translation>Two weeks</translation>
    </message>
    <message>
        <source>Ganzer Monat</source>
        <translation>Whole month</translation>
    </message>
    <message>
        <source>6 Wochen</source>
        <translation>6 weeks</translation>
    </message>
    <message>
        <source>2 Monate</source>
        <translation>2 months</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>6 Monate</source>
        <translation>6 months</translation>
    </message>
    <message>
        <source>9 Monate</source>
        <translation>9 months</translation>
    </message>
    <message>
        <source>12 Monate</source>
        <translation>12 months</translation>
    </message>
    <message>
        <source>18 Monate</source>
        <translation>18 months</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Zeitraum ab &quot;Datum von&quot; wählen</source>
        <translation>Choose the period from &quot;Date from&quot;</translation>
    </message>
</context>
<context>
    <name>PeriodRules</name>
    <message>
        <source>Der Zeitraum vom %1 bis %2 ist zu lang: er umfasst %3 Tage, berechnet werden höchstens %4 Tage (100 Jahre).</source>
        <translation>The period from %1 to %2 is too long: it spans %3 days, at most %4 days (100 years) are computed.</translation>
    </message>
    <message>
        <source>Der angegebene Zeitraum von &quot;%1&quot; bis &quot;%2&quot; ist ungültig!<byte value="xd"/>
Wollen Sie, dass das Programm den Zeitraum automatisch um 6 Wochen bis zum &quot;%3&quot; erweitert?</source>
        <translation>The period from &quot;%1&quot; to &quot;%2&quot; is invalid!<byte value="xd"/>
Shall the program extend the period by 6 weeks to &quot;%3&quot;?</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>sie ist größer als %1 MiB</source>
        <translation>it is larger than %1 MiB</translation>
    </message>
    <message>
        <source>sie ist größer als %1 Bytes</source>
        <translation>it is larger than %1 bytes</translation>
    </message>
    <message>
        <source>nicht vorhanden</source>
        <translation>not there</translation>
    </message>
    <message>
        <source>keine Leseberechtigung</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>an ihrer Stelle liegt ein Ordner</source>
        <translation>a folder stands in its place</translation>
    </message>
    <message>
        <source>Lesefehler</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>sie ist keine gewöhnliche Datei</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>PlannerPrint</name>
    <message>
        <source>Kein Drucker gewählt: die Grafik wurde nicht gedruckt.</source>
        <translation>No printer chosen: the chart was not printed.</translation>
    </message>
    <message>
        <source>Die Grafik ist zu groß zum Drucken (%1 Seiten).</source>
        <translation>The chart is too large to print (%1 pages).</translation>
    </message>
    <message>
        <source>Der Drucker ist nicht bereit.</source>
        <translation>The printer is not ready.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden.</source>
        <translation>The file “%1” cannot be written.</translation>
    </message>
    <message>
        <source>Die Grafik konnte nicht gedruckt werden. </source>
        <translation>The chart could not be printed. </translation>
    </message>
    <message>
        <source>Die Grafik konnte nicht vollständig gedruckt werden.</source>
        <translation>The chart could not be printed in full.</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>PlannerTimeline</name>
    <message>
        <source>Auftr:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Frmd:</source>
        <translation>Sub:</translation>
    </message>
    <message>
        <source>Rsrv:</source>
        <translation>Rsrv:</translation>
    </message>
    <message>
        <source>Ausg:</source>
        <translation>Iss:</translation>
    </message>
    <message>
        <source>AusgFrmd:</source>
        <translation>IssSub:</translation>
    </message>
    <message>
        <source>BishZur:</source>
        <translation>Ret:</translation>
    </message>
    <message>
        <source>%1: %2 in %3</source>
        <translation>%1: %2 in %3</translation>
    </message>
</context>
<context>
    <name>PrintHtmlToPdf</name>
    <message>
        <source>Die PDF-Datei &apos;%1&apos; kann nicht geschrieben werden.</source>
        <translation>The PDF file &apos;%1&apos; cannot be written.</translation>
    </message>
</context>
<context>
    <name>ProductionOrders</name>
    <message>
        <source>Menge: %1</source>
        <translation>Quantity: %1</translation>
    </message>
</context>
<context>
    <name>ProductionPage</name>
    <message>
        <source>Für diesen Artikel gibt es diese offenen Fertigungs-Aufträge:</source>
        <translation>This article has these open production orders:</translation>
    </message>
    <message>
        <source>Für diesen Artikel gibt es keine offenen Fertigungs-Aufträge.</source>
        <translation>This article has no open production orders.</translation>
    </message>
</context>
<context>
    <name>PurchaseOrders</name>
    <message>
        <source>Einkauf</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Anmietung</source>
        <translation>Sub-hire</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Staff</translation>
    </message>
</context>
<context>
    <name>PurchaseOrdersPage</name>
    <message>
        <source>Für diesen Artikel gibt es die u.a. Bestellungen.</source>
        <translation>This article has the purchases below.</translation>
    </message>
</context>
<context>
    <name>Query</name>
    <message>
        <source>Unzulässige Anweisung &quot;[S]&quot; in einer Abfrage![LF][LF]Bitte diese Meldung an den Support schicken![LF][LF]Diese Anweisung wird ignoriert!</source>
        <translation>Forbidden statement &quot;[S]&quot; in a query![LF][LF]Please send this message to support![LF][LF]The statement is ignored!</translation>
    </message>
    <message>
        <source>Fehler: [S][LF][LF]HINWEIS für den Admin:[LF]TimeOut-Behandlung siehe Programparammetern[LF]Datei -&gt; Admin-Optionen -&gt; Programm-Parameter und Einstellungen[LF]-&gt;Admin-Funktionen-&gt;TimeOut Behandlung[LF][LF]TimeOut-Zeit z.B. um 60 Sekunden erhöhen.</source>
        <translation>Error: [S][LF][LF]NOTE for the admin:[LF]for time-out handling see the program parameters[LF]File -&gt; Admin options -&gt; Program parameters and settings[LF]-&gt; Admin functions -&gt; Time-out handling[LF][LF]Raise the time-out, e.g. by 60 seconds.</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server!</source>
        <translation>No connection to the server!</translation>
    </message>
    <message>
        <source>Das Feld &quot;[S]&quot; ist im Ergebnis nicht enthalten.[LF][LF]Tabelle: [S]</source>
        <translation>The field &quot;[S]&quot; is not in the result.[LF][LF]Table: [S]</translation>
    </message>
    <message>
        <source>Feld nicht gefunden: %1</source>
        <translation>Field not found: %1</translation>
    </message>
</context>
<context>
    <name>RequestEndpoint</name>
    <message>
        <source>Der Ordner %1 für die Anfragen zwischen den Modulen wird nicht verwendet: %2</source>
        <translation>The folder %1 for the requests between the modules is not used: %2</translation>
    </message>
    <message>
        <source>er kann nicht angelegt werden.</source>
        <translation>it cannot be created.</translation>
    </message>
    <message>
        <source>er ist ein symbolischer Verweis.</source>
        <translation>it is a symbolic link.</translation>
    </message>
    <message>
        <source>er ist kein Ordner.</source>
        <translation>it is not a folder.</translation>
    </message>
    <message>
        <source>er gehört einem anderen Benutzer.</source>
        <translation>it belongs to another user.</translation>
    </message>
    <message>
        <source>andere Benutzer haben Rechte darauf (Rechte %1, erlaubt ist nur 700).</source>
        <translation>other users have rights on it (mode %1, only 700 is allowed).</translation>
    </message>
</context>
<context>
    <name>Router</name>
    <message>
        <source>Unbekannte Adresse &quot;%1&quot;.</source>
        <translation>Unknown address &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 ist für &quot;%2&quot; nicht erlaubt, nur %3.</source>
        <translation>%1 is not allowed for &quot;%2&quot;, only %3.</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <source>%1, %2 und %3 müssen angegeben werden.</source>
        <translation>%1, %2 and %3 must be given.</translation>
    </message>
</context>
<context>
    <name>SafeFileWrite</name>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>das Kontingent des Benutzers ist erschöpft</source>
        <translation>the user&apos;s disk quota is used up</translation>
    </message>
    <message>
        <source>die Datei wird zu groß</source>
        <translation>the file grows too large</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>der Ordner fehlt</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler des Datenträgers</source>
        <translation>input/output error of the disk</translation>
    </message>
    <message>
        <source>Systemfehler %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine gewöhnliche Datei und wird nicht überschrieben.</source>
        <translation>The file &quot;%1&quot; is not a regular file and is not overwritten.</translation>
    </message>
    <message>
        <source>ein Verweis ins Leere</source>
        <translation>a link to nothing</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist ein Verweis ins Leere und wird nicht geschrieben.</source>
        <translation>The file &quot;%1&quot; is a link to nothing and is not written.</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>in diesem Ordner kann keine Datei angelegt werden</source>
        <translation>no file can be created in this folder</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden.</source>
        <translation>The file &quot;%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2.</source>
        <translation>The file &quot;%1&quot; cannot be written: %2.</translation>
    </message>
    <message>
        <source>Das Argument Nr. %1 ist kein gültiger UTF-8-Text und wird nicht angenommen.</source>
        <translation>Argument no. %1 is not valid UTF-8 text and is not accepted.</translation>
    </message>
</context>
<context>
    <name>ScanRequestArguments</name>
    <message>
        <source>%1 und %2 müssen angegeben werden.</source>
        <translation>%1 and %2 must be given.</translation>
    </message>
    <message>
        <source>Der Zeitraum ist ungültig: %1 liegt nach %2.</source>
        <translation>The period is invalid: %1 is after %2.</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>unbekanntes Bildformat</source>
        <translation>unknown picture format</translation>
    </message>
    <message>
        <source>Bild %1 konnte nicht gespeichert werden: %2.</source>
        <translation>Picture %1 could not be saved: %2.</translation>
    </message>
    <message>
        <source>Aufruf:
  vmdispo [/K=&lt;Haupt-INI ohne .INI&gt;] [/U=&lt;Benutzer&gt;] [/P=&lt;Passwort&gt;] [/LNG=&lt;Sprache&gt;]
          [/AUTOEINZELN /AN=&lt;Artikel&gt; /DV=&lt;TT.MM.JJJJ&gt; /DB=&lt;TT.MM.JJJJ&gt;] [/FZD] [/SECPACK]
          [/MANDANT=&lt;Mandant&gt; /MANTRANS]
  vmdispo --version
  vmdispo --help
  vmdispo --request &quot;&lt;Artikel&gt;|&lt;TT.MM.JJJJ&gt;|&lt;TT.MM.JJJJ&gt;&quot;
  vmdispo --screenshot=&lt;png&gt; [--size=&lt;Breite&gt;x&lt;Höhe&gt;] [--page=&lt;Seite&gt;] [--day=&lt;TT.MM.JJJJ&gt;]
          [--order=&lt;Nr&gt;] &lt;Optionen wie oben&gt;

  /K=          Haupt-INI-Datei ohne .INI
  /U=, /P=     Benutzer-Kurzname und Passwort; mit /P= erscheint kein Anmeldedialog
  /LNG=        Sprache: NTV (deutsch, Vorgabe) oder ENG (englisch)
  /AUTOEINZELN den Artikel von /AN= sofort zeigen, von /DV= bis /DB=
  /FZD         die Seite &quot;Fahrzeuge&quot; zeigen
  /SECPACK     Passwörter gegen das Sicherheitspaket prüfen
  /MANDANT=, /MANTRANS  Mandant und Mandanten-Übergabe
  --version    die Programmversion ausgeben
  --help       diese Hilfe ausgeben
  --request    eine Anzeige-Anfrage an das laufende Programm dieses Benutzers geben
  --screenshot das Fenster ohne Bildschirm als Bild speichern
</source>
        <translation>Usage:
  vmdispo [/K=&lt;main INI without .INI&gt;] [/U=&lt;user&gt;] [/P=&lt;password&gt;] [/LNG=&lt;language&gt;]
          [/AUTOEINZELN /AN=&lt;article&gt; /DV=&lt;DD.MM.YYYY&gt; /DB=&lt;DD.MM.YYYY&gt;] [/FZD] [/SECPACK]
          [/MANDANT=&lt;client&gt; /MANTRANS]
  vmdispo --version
  vmdispo --help
  vmdispo --request &quot;&lt;article&gt;|&lt;DD.MM.YYYY&gt;|&lt;DD.MM.YYYY&gt;&quot;
  vmdispo --screenshot=&lt;png&gt; [--size=&lt;width&gt;x&lt;height&gt;] [--page=&lt;page&gt;] [--day=&lt;DD.MM.YYYY&gt;]
          [--order=&lt;no.&gt;] &lt;options as above&gt;

  /K=          main INI file without .INI
  /U=, /P=     user short name and password; with /P= no login dialog appears
  /LNG=        language: NTV (German, the default) or ENG (English)
  /AUTOEINZELN show the article of /AN= at once, from /DV= to /DB=
  /FZD         show the page &quot;Vehicles&quot;
  /SECPACK     check passwords against the security package
  /MANDANT=, /MANTRANS  client and client transfer
  --version    print the program version
  --help       print this help
  --request    hand a display request to this user&apos;s running program
  --screenshot save the window as a picture, without a display
</translation>
    </message>
    <message>
        <source>Für das Bild der Auftragsprüfung fehlt --order=&lt;Auftragsnummer&gt;.</source>
        <translation>The picture of the order check needs --order=&lt;order number&gt;.</translation>
    </message>
    <message>
        <source>Die Seite &quot;%1&quot; gibt es nicht (oder noch keine Tabelle); gezeigt wird die Dispo-Grafik.</source>
        <translation>There is no page &quot;%1&quot; (or no table yet); the availability grid is shown.</translation>
    </message>
</context>
<context>
    <name>ScreenshotOptions</name>
    <message>
        <source>Für ein Bild wird die Anmeldung mit /U= und /P= gebraucht: ohne /P= fragt der Anmeldedialog, und den sieht bei einem Bild niemand.</source>
        <translation>A picture needs the login with /U= and /P=: without /P= the login dialog asks, and nobody sees it during a picture run.</translation>
    </message>
    <message>
        <source>Die Größe &quot;%1&quot; ist keine Angabe &lt;Breite&gt;x&lt;Höhe&gt;; es gilt %2x%3.</source>
        <translation>The size &quot;%1&quot; is not &lt;width&gt;x&lt;height&gt;; %2x%3 applies.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Auftragsnummer (eine ganze Zahl größer 0).</source>
        <translation>&quot;%1&quot; is not an order number (a whole number above 0).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein gültiges Datum (TT.MM.JJJJ); es gilt der Beginn des Zeitraums.</source>
        <translation>&quot;%1&quot; is not a valid date (DD.MM.YYYY); the start of the period applies.</translation>
    </message>
</context>
<context>
    <name>SearchClauses</name>
    <message>
        <source>Sie haben in der IntelliSuche keine Felder ausgewählt,[LF]die Suche kann nicht funktionieren![LF]Bitte mindestens EIN Feld auswählen!</source>
        <translation>You have chosen no fields in the multi-field search,[LF]the search cannot work![LF]Please choose at least ONE field!</translation>
    </message>
</context>
<context>
    <name>SearchCommand</name>
    <message>
        <source>Suche &quot;%1&quot; in %2%3%4
</source>
        <translation>Search &quot;%1&quot; in %2%3%4
</translation>
    </message>
    <message>
        <source>, Gruppe %1</source>
        <translation>, group %1</translation>
    </message>
    <message>
        <source>, nur inaktive</source>
        <translation>, inactive only</translation>
    </message>
    <message>
        <source>Die Artikelliste ist unvollständig: die Abfrage war nicht erfolgreich.</source>
        <translation>The article list is incomplete: the query did not succeed.</translation>
    </message>
    <message>
        <source>Die Artikelliste konnte nicht vollständig ausgegeben werden.</source>
        <translation>The article list could not be written completely.</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>Article no.</translation>
    </message>
    <message>
        <source>Lfd.Nr.</source>
        <translation>Run.no.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Knd</translation>
    </message>
    <message>
        <source>Obergruppe</source>
        <translation>Top group</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Untergruppe</source>
        <translation>Subgroup</translation>
    </message>
    <message>
        <source>Ges.Best.</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Akt.Best.</source>
        <translation>In stock</translation>
    </message>
    <message>
        <source>Nicht Disp.</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>Verk.Best.</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Die Spalte %1 steht dem Benutzer %2 nicht zur Verfügung.</source>
        <translation>The column %1 is not available to the user %2.</translation>
    </message>
    <message>
        <source>IntelliSuche</source>
        <translation>Multi-field search</translation>
    </message>
</context>
<context>
    <name>ServerOptions</name>
    <message>
        <source>Ungültige Adresse &quot;%1&quot; bei --listen (erwartet Adresse:Port, z.B. 127.0.0.1:8480).</source>
        <translation>Invalid address &quot;%1&quot; for --listen (expected address:port, e.g. 127.0.0.1:8480).</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; bei %2 (erwartet %3 bis %4).</source>
        <translation>Invalid value &quot;%1&quot; for %2 (expected %3 to %4).</translation>
    </message>
    <message>
        <source>Unbekanntes Argument &quot;%1&quot;.</source>
        <translation>Unknown argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Bei %1 fehlt der Wert.</source>
        <translation>%1 has no value.</translation>
    </message>
    <message>
        <source>Die Haupt-INI-Datei fehlt: /K=&lt;Haupt-INI ohne .INI&gt;.</source>
        <translation>The main INI file is missing: /K=&lt;main INI without .INI&gt;.</translation>
    </message>
    <message>
        <source>Für TLS müssen --certificate und --key beide angegeben werden.</source>
        <translation>For TLS, --certificate and --key must both be given.</translation>
    </message>
    <message>
        <source>Auf der Adresse %1 wird nur mit TLS (--certificate und --key) oder hinter einem Proxy (--behind-proxy) gelauscht.</source>
        <translation>On the address %1 the service listens only with TLS (--certificate and --key) or behind a proxy (--behind-proxy).</translation>
    </message>
    <message>
        <source>Ungültige Adresse &quot;%1&quot; bei --metrics-from (erwartet z.B. 10.0.0.5 oder 10.0.0.0/24, mehrere durch Kommas getrennt).</source>
        <translation>Invalid address &quot;%1&quot; for --metrics-from (expected e.g. 10.0.0.5 or 10.0.0.0/24, several separated by commas).</translation>
    </message>
</context>
<context>
    <name>ServiceLog</name>
    <message numerus="yes">
        <source>(%n weitere Male in %1 s)</source>
        <translation>
            <numerusform>(%n more time in %1 s)</numerusform>
            <numerusform>(%n more times in %1 s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShortageScan</name>
    <message>
        <source>Artikel Bestand (SOLL) - Abfragefehler:[LF][LF][S]</source>
        <translation>Article stock (target) - query error:[LF][LF][S]</translation>
    </message>
    <message>
        <source>Fehlmengen: %1 von %2 Artikeln</source>
        <translation>Shortages: %1 of %2 articles</translation>
    </message>
</context>
<context>
    <name>ShortagesCommand</name>
    <message>
        <source>Fehlmengen vom %1 bis %2%3%4: %5 Artikel
</source>
        <translation>Shortages from %1 to %2%3%4: %5 articles
</translation>
    </message>
    <message>
        <source>, Filiale %1</source>
        <translation>, branch %1</translation>
    </message>
    <message>
        <source>, Gruppe %1</source>
        <translation>, group %1</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Erster Fehltag</source>
        <translation>First short day</translation>
    </message>
    <message>
        <source>Fehltage</source>
        <translation>Short days</translation>
    </message>
    <message>
        <source>Min. Dispo</source>
        <translation>Min. free</translation>
    </message>
    <message>
        <source>Die Liste konnte nicht vollständig ausgegeben werden.</source>
        <translation>The list could not be written completely.</translation>
    </message>
    <message>
        <source>Die Fehlmengenliste ist unvollständig: beim Lesen der Daten ist ein Fehler aufgetreten.</source>
        <translation>The shortage list is incomplete: an error occurred while reading the data.</translation>
    </message>
</context>
<context>
    <name>SourcesOutput</name>
    <message>
        <source>Bestellung</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Fertigung</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>%1 %2 frei</source>
        <translation>%1 %2 free</translation>
    </message>
    <message>
        <source>Andere Filialen vom %1 bis %2: %3</source>
        <translation>Other branches from %1 to %2: %3</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Vorschlag: %1; fremd anzumieten: %2</source>
        <translation>Suggested: %1; to sub-hire: %2</translation>
    </message>
    <message>
        <source>keine Filiale</source>
        <translation>no branch</translation>
    </message>
    <message>
        <source>Zugang: %1 %2 ab %3: %4 Stück</source>
        <translation>Incoming: %1 %2 from %3: %4 pieces</translation>
    </message>
</context>
<context>
    <name>SqliteSideFiles</name>
    <message>
        <source>Die Datenbank-Datei &quot;[S]&quot; ist keine gewöhnliche Datei!</source>
        <translation>The database file &quot;[S]&quot; is not a regular file!</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;[S]&quot; wird im WAL-Modus geführt, und ihre Dateien &quot;-wal&quot; und &quot;-shm&quot; fehlen gerade. Beim Lesen würde dieses Programm sie als Benutzer &quot;[S]&quot; anlegen, nicht als Eigentümer &quot;[S]&quot; der Datenbank, und die Programme der Suite könnten danach nicht mehr in die Datenbank schreiben. Sie wird deshalb nicht geöffnet. Abhilfe: die Datenbank im Journal-Modus DELETE führen (PRAGMA journal_mode=DELETE).</source>
        <translation>The database &quot;[S]&quot; runs in WAL mode, and its files &quot;-wal&quot; and &quot;-shm&quot; are missing just now. Reading it, this program would create them as user &quot;[S]&quot;, not as the database&apos;s owner &quot;[S]&quot;, and the suite&apos;s programs could no longer write to the database. It is therefore not opened. Remedy: run the database in journal mode DELETE (PRAGMA journal_mode=DELETE).</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;[S]&quot; wird im WAL-Modus geführt; zum Lesen braucht SQLite ihre Dateien &quot;-wal&quot; und &quot;-shm&quot;, und dieser Benutzer kann sie im Ordner &quot;[S]&quot; weder lesen noch anlegen.</source>
        <translation>The database &quot;[S]&quot; runs in WAL mode; to read it SQLite needs its files &quot;-wal&quot; and &quot;-shm&quot;, and this user can neither read nor create them in the folder &quot;[S]&quot;.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;[S]&quot; kann nicht gelesen werden: ein abgebrochener Schreibvorgang hat das Journal &quot;[S]&quot; hinterlassen. Erst ein Programm der Suite, das in die Datenbank schreiben darf, stellt ihren letzten vollständigen Stand wieder her; dieses Programm liest nur.</source>
        <translation>The database &quot;[S]&quot; cannot be read: an interrupted write left the journal &quot;[S]&quot;. Only a program of the suite that may write to the database restores its last complete state; this program only reads.</translation>
    </message>
</context>
<context>
    <name>SqliteTextComparison</name>
    <message>
        <source>Die Textvergleiche der SQLite-Datenbank konnten nicht eingerichtet werden: %1</source>
        <translation>The text comparisons of the SQLite database could not be set up: %1</translation>
    </message>
</context>
<context>
    <name>StoredKeys</name>
    <message>
        <source>Der Artikel &quot;%1&quot; wurde nicht gefunden.</source>
        <translation>The article &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>Die Filiale &quot;%1&quot; wurde nicht gefunden.</source>
        <translation>The branch &quot;%1&quot; was not found.</translation>
    </message>
</context>
<context>
    <name>SuiteModules</name>
    <message>
        <source>Fehler: &quot;[S]&quot;!</source>
        <translation>Error: &quot;[S]&quot;!</translation>
    </message>
    <message>
        <source>VELMAR-Transporte läuft, antwortet aber nicht.</source>
        <translation>VELMAR-Transporte is running but does not answer.</translation>
    </message>
    <message>
        <source>VELMAR-Transporte nicht gefunden![LF]Die Datei &quot;[S]&quot; fehlt im Ordner &quot;[S]&quot;.</source>
        <translation>VELMAR-Transporte not found![LF]The file &quot;[S]&quot; is missing from the folder &quot;[S]&quot;.</translation>
    </message>
</context>
<context>
    <name>TDlgAnmeldung</name>
    <message>
        <source>VELMAR-Dispo - Anmelden...</source>
        <translation>VELMAR-Dispo - Log in...</translation>
    </message>
    <message>
        <source>Geben Sie hier Ihr Namenskürzel ein. Mit der TAB-Taste weiter.</source>
        <translation>Enter your short name here. Go on with the TAB key.</translation>
    </message>
    <message>
        <source>Geben Sie hier Ihr Passwort ein. Mit [Ok] weiter.
(Erst NACH der Passwort-Eingabe wird OK bzw. ENTER möglich!)</source>
        <translation>Enter your password here. Go on with [OK].
(OK or ENTER only works AFTER the password is entered!)</translation>
    </message>
    <message>
        <source>Mit dieser Datenbank arbeiten Sie.</source>
        <translation>You work with this database.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Kennwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Datenbank:</source>
        <translation>Database:</translation>
    </message>
</context>
<context>
    <name>TDlgGoPage</name>
    <message>
        <source>Zur Seite gehen</source>
        <translation>Go to page</translation>
    </message>
    <message>
        <source>Seite:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TDlgMArtFilBest</name>
    <message>
        <source>Lagerbestände</source>
        <translation>Stock levels</translation>
    </message>
    <message>
        <source>Für Artikel-Nr.:</source>
        <translation>For article no.:</translation>
    </message>
    <message>
        <source>Typ :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Anzeige
aktualisieren!</source>
        <translation>Refresh
the display!</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Be&amp;enden</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TDlgSeiteEinrichten</name>
    <message>
        <source>Seite einrichten</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Ränder (cm)</source>
        <translation>Margins (cm)</translation>
    </message>
    <message>
        <source>&amp;Links:</source>
        <translation>&amp;Left:</translation>
    </message>
    <message>
        <source>&amp;Rechts:</source>
        <translation>&amp;Right:</translation>
    </message>
    <message>
        <source>&amp;Oben:</source>
        <translation>&amp;Top:</translation>
    </message>
    <message>
        <source>&amp;Unten:</source>
        <translation>&amp;Bottom:</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>&amp;Hochformat</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>&amp;Querformat</source>
        <translation>&amp;Landscape</translation>
    </message>
</context>
<context>
    <name>TDlgSuchMArt</name>
    <message>
        <source>Der Suchtext gilt für die Spalte, nach der die Liste sortiert ist („Sortiert nach:“).
„%“ steht für beliebige Zeichen.</source>
        <translation>The search text applies to the column the list is sorted by (“Sorted by:”).
“%” stands for any characters.</translation>
    </message>
    <message>
        <source>Die Suche beginnt ab so vielen eingegebenen Zeichen.</source>
        <translation>The search starts after this many typed characters.</translation>
    </message>
    <message>
        <source>&amp;IntelliSuche verwenden</source>
        <translation>Use &amp;multi-field search</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>ab Stelle:</source>
        <translation>from character:</translation>
    </message>
    <message>
        <source>Sortiert nach:</source>
        <translation>Sorted by:</translation>
    </message>
    <message>
        <source>Reset Tabellen-Struktur</source>
        <translation>Reset the table layout</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Online-Hilfe</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>&amp;Dokumente/Bilder des ausgewählten Artikel anzeigen</source>
        <translation>Show the &amp;documents/pictures of the selected article</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Auswahl verwenden</source>
        <translation>Use the selection</translation>
    </message>
    <message>
        <source>Felder auswählen:</source>
        <translation>Choose the fields:</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Nur Miete</source>
        <translation>Rental only</translation>
    </message>
    <message>
        <source>Nur Verkauf</source>
        <translation>Sale only</translation>
    </message>
    <message>
        <source>Nur Dienstleistungen</source>
        <translation>Services only</translation>
    </message>
    <message>
        <source>Nur Arbeitszeit</source>
        <translation>Working time only</translation>
    </message>
    <message>
        <source>Nur aktive</source>
        <translation>Active only</translation>
    </message>
    <message>
        <source>Nur inaktive</source>
        <translation>Inactive only</translation>
    </message>
    <message>
        <source>Lager-Artikel</source>
        <translation>Stock articles</translation>
    </message>
    <message>
        <source>Werkstatt-Artikel</source>
        <translation>Workshop articles</translation>
    </message>
    <message>
        <source>Inventar-Artikel</source>
        <translation>Inventory articles</translation>
    </message>
    <message>
        <source>Nur Artikel mit Bestand!</source>
        <translation>Only articles with stock!</translation>
    </message>
    <message>
        <source>Verlauf zurücksetzen</source>
        <translation>Clear the history</translation>
    </message>
    <message>
        <source>IntelliSuche</source>
        <translation>Multi-field search</translation>
    </message>
    <message>
        <source>Felder der IntelliSuche auswählen</source>
        <translation>Choose the fields of the multi-field search</translation>
    </message>
    <message>
        <source>Artikel-Art</source>
        <translation>Article kind</translation>
    </message>
    <message>
        <source>Nur Artikel einer Art anzeigen</source>
        <translation>Show articles of one kind only</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Aktive oder inaktive Artikel anzeigen</source>
        <translation>Show active or inactive articles</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Artikel-Sorte und Bestand</source>
        <translation>Article sort and stock</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Zuletzt gewählte Typen</source>
        <translation>Types chosen last</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hilfe anzeigen</source>
        <translation>Show the help</translation>
    </message>
    <message>
        <source>Online-Hilfe öffnen</source>
        <translation>Open the online help</translation>
    </message>
    <message>
        <source>Artikel auswählen</source>
        <translation>Choose an article</translation>
    </message>
    <message>
        <source>Die Artikel-Abfrage war nicht erfolgreich:
</source>
        <translation>The article query failed:
</translation>
    </message>
    <message>
        <source>Die Artikel-Datenbank-Abfrage war nicht erfolgreich:
</source>
        <translation>The article database query failed:
</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>Kein Artikel gewählt: Artikelnummer eingeben und Enter drücken oder über „Suchen“ einen Artikel wählen.</source>
        <translation>No article chosen: type an article number and press Enter, or choose an article with “Search”.</translation>
    </message>
    <message>
        <source>Bitte geben Sie das Datum ein, ab dem die Dispo angezeigt wird.</source>
        <translation>Please enter the date from which the availability is shown.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Datenbank.</source>
        <translation>No connection to the database.</translation>
    </message>
    <message>
        <source>In den Optionen ist keine Auftragsart gewählt (Angebote, Aufträge, interne, aktive Aufträge oder Mietverkauf); der Auftrag wurde nicht geprüft.</source>
        <translation>No order kind is chosen in the options (quotes, orders, internal, issued orders or rental sale); the order was not checked.</translation>
    </message>
    <message>
        <source>Die Filiale %1 der Position steht nicht zur Wahl; die Dispo zeigt die Filiale %2.</source>
        <translation>The position&apos;s branch %1 cannot be chosen; the availability shows branch %2.</translation>
    </message>
    <message>
        <source>Artikel suchen</source>
        <translation>Search articles</translation>
    </message>
    <message>
        <source>vom %1 bis %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>vom %1 bis %2, Filiale %3</source>
        <translation>from %1 to %2, branch %3</translation>
    </message>
    <message>
        <source>Im Zeitraum [S] wird kein Artikel knapp.</source>
        <translation>No article runs short in the period [S].</translation>
    </message>
    <message>
        <source>Die Suche nach Fehlmengen wurde abgebrochen.</source>
        <translation>The search for shortages was cancelled.</translation>
    </message>
    <message>
        <source>Die Suche nach freien Artikeln wurde abgebrochen.</source>
        <translation>The search for free articles was cancelled.</translation>
    </message>
    <message>
        <source>Die Angabe &quot;[S]&quot; enthält kein gültiges Datum (TT.MM.JJJJ) und wird nicht verwendet.[LF]Der Zeitraum beginnt am [S] und endet am [S].</source>
        <translation>&quot;[S]&quot; holds no valid date (DD.MM.YYYY) and is not used.[LF]The period begins on [S] and ends on [S].</translation>
    </message>
    <message>
        <source>VELMAR-Dispo wartet gerade auf eine Eingabe; die Anfrage wurde nicht ausgeführt.</source>
        <translation>VELMAR-Dispo is waiting for an input; the request was not carried out.</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Die Adresse &quot;[S]&quot; konnte nicht geöffnet werden. Sie steht im Abschnitt [Hilfe] der Datei [S].</source>
        <translation>The address &quot;[S]&quot; could not be opened. It is in the section [Hilfe] of the file [S].</translation>
    </message>
    <message>
        <source>Der Artikel &quot;%1&quot; konnte nicht angezeigt werden.</source>
        <translation>The article &quot;%1&quot; could not be shown.</translation>
    </message>
    <message>
        <source>Die Anfrage enthält ein Steuerzeichen: &quot;%1&quot;.</source>
        <translation>The request contains a control character: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Anfragen anderer Module können nicht angenommen werden: %1</source>
        <translation>Requests from other modules cannot be accepted: %1</translation>
    </message>
    <message>
        <source>der Ordner für ihre Verbindungen ist nicht sicher oder kann nicht angelegt werden.</source>
        <translation>the folder for their connections is not safe or cannot be created.</translation>
    </message>
    <message numerus="yes">
        <source>mit mindestens %n Stück</source>
        <translation>
            <numerusform>with at least %n piece</numerusform>
            <numerusform>with at least %n pieces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Im Zeitraum %1 knapp: %n Artikel</source>
        <translation>
            <numerusform>Short in the period %1: %n article</numerusform>
            <numerusform>Short in the period %1: %n articles</numerusform>
        </translation>
    </message>
    <message>
        <source>Im Zeitraum [S] ist kein Artikel an jedem Tag [S] frei.</source>
        <translation>In the period [S] no article is free on every day [S].</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Alle Artikel</source>
        <translation>All articles</translation>
    </message>
    <message numerus="yes">
        <source>Im Zeitraum %1 an jedem Tag %2 frei: %n Artikel</source>
        <translation>
            <numerusform>Free on every day of the period %1 %2: %n article</numerusform>
            <numerusform>Free on every day of the period %1 %2: %n articles</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;[S]&apos; ist kein gültiges Datum.</source>
        <translation>&apos;[S]&apos; is not a valid date.</translation>
    </message>
    <message>
        <source>Die Dispo konnte nicht berechnet werden.</source>
        <translation>The availability could not be computed.</translation>
    </message>
    <message>
        <source>Die Aufträge werden gelesen …</source>
        <translation>Reading the orders …</translation>
    </message>
    <message>
        <source>Das Lesen der Aufträge wurde abgebrochen.</source>
        <translation>Reading the orders was cancelled.</translation>
    </message>
    <message>
        <source>In den Optionen ist keine Auftragsart gewählt (Angebote, Aufträge, interne, aktive Aufträge oder Mietverkauf); die Zeilen wurden nicht geprüft.</source>
        <translation>No order kind is chosen in the options (quotes, orders, internal, issued orders or rental sale); the lines were not checked.</translation>
    </message>
    <message>
        <source>Bezugsquellen wurden nicht ermittelt.</source>
        <translation>Sources were not looked up.</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Seiten drucken (F12)</source>
        <translation>Print the pages (F12)</translation>
    </message>
    <message>
        <source>Seite einrichten</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Ränder und Ausrichtung ändern</source>
        <translation>Change margins and orientation</translation>
    </message>
    <message>
        <source>An Seite anpassen</source>
        <translation>Fit to page</translation>
    </message>
    <message>
        <source>An Breite anpassen</source>
        <translation>Fit to width</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Vergrößerung</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>1 Seite</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>Eine Seite anzeigen</source>
        <translation>Show one page</translation>
    </message>
    <message>
        <source>2 Seiten</source>
        <translation>2 pages</translation>
    </message>
    <message>
        <source>Zwei Seiten nebeneinander anzeigen</source>
        <translation>Show two pages side by side</translation>
    </message>
    <message>
        <source>Gitter</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Gitter ein/aus</source>
        <translation>Grid on/off</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Einheit des Gitters</source>
        <translation>Unit of the grid</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom-Tool ein/aus</source>
        <translation>Zoom tool on/off</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Verschieben ein/aus</source>
        <translation>Panning on/off</translation>
    </message>
    <message>
        <source>Zur ersten Seite</source>
        <translation>To the first page</translation>
    </message>
    <message>
        <source>Zur vorherigen Seite</source>
        <translation>To the previous page</translation>
    </message>
    <message>
        <source>Zur nächsten Seite</source>
        <translation>To the next page</translation>
    </message>
    <message>
        <source>Zur letzten Seite</source>
        <translation>To the last page</translation>
    </message>
    <message>
        <source>Seite N</source>
        <translation>Page N</translation>
    </message>
    <message>
        <source>Zu Seite N gehen</source>
        <translation>Go to page N</translation>
    </message>
    <message>
        <source>Vorherige Seite</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Alles markieren</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation>Last page</translation>
    </message>
</context>
<context>
    <name>TPrnStatusForm</name>
    <message>
        <source>Druck-Status</source>
        <translation>Print status</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Formating</source>
        <translation>Formatting</translation>
    </message>
    <message>
        <source>Page Number </source>
        <translation>Page number </translation>
    </message>
</context>
<context>
    <name>Transports</name>
    <message>
        <source>Dauer:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Transport Auftrag:</source>
        <translation>Transport order:</translation>
    </message>
    <message>
        <source>Von (Sender):</source>
        <translation>From (sender):</translation>
    </message>
    <message>
        <source>Ausg.-Datum:</source>
        <translation>Issue date:</translation>
    </message>
    <message>
        <source>Tag(e)</source>
        <translation>day(s)</translation>
    </message>
    <message>
        <source>Versandart:</source>
        <translation>Shipping:</translation>
    </message>
    <message>
        <source>Dauer des Transport Sendeauftrags</source>
        <translation>Duration of the transport&apos;s send order</translation>
    </message>
    <message>
        <source>Transport Empf.:</source>
        <translation>Transport recv.:</translation>
    </message>
    <message>
        <source>Nach (Empfänger):</source>
        <translation>To (receiver):</translation>
    </message>
    <message>
        <source>Ankunft Datum:</source>
        <translation>Arrival date:</translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>Dauer des Transport Empfangsauftrags</source>
        <translation>Duration of the transport&apos;s receive order</translation>
    </message>
    <message>
        <source>Rücktransport:</source>
        <translation>Return transport:</translation>
    </message>
    <message>
        <source>Dauer des Rücktransport Sendeauftrags</source>
        <translation>Duration of the return transport&apos;s send order</translation>
    </message>
    <message>
        <source>Rücktransp. Empf.:</source>
        <translation>Return recv.:</translation>
    </message>
    <message>
        <source>Rückkehr nach:</source>
        <translation>Back after:</translation>
    </message>
    <message>
        <source>Tagen</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Gesammt Dauer des Transports (von Ausbuchen bis zum Rückkehr der Artikel in die Ausgangs-Filiale)</source>
        <translation>Total duration of the transport (from issue until the articles are back in the sending branch)</translation>
    </message>
    <message>
        <source>Kein Rücktransport !</source>
        <translation>No return transport!</translation>
    </message>
    <message>
        <source>Transport SendeAuftrag</source>
        <translation>Transport send order</translation>
    </message>
    <message>
        <source>Transport EmpfangsAuftrag</source>
        <translation>Transport receive order</translation>
    </message>
    <message>
        <source>RückTransport SendeAuftrag</source>
        <translation>Return send order</translation>
    </message>
    <message>
        <source>RückTransport EmpfangsAuftrag</source>
        <translation>Return receive order</translation>
    </message>
</context>
<context>
    <name>TransportsPage</name>
    <message>
        <source>Transporte im Zeitraum:</source>
        <translation>Transports in the period:</translation>
    </message>
    <message>
        <source>Transport öffnen</source>
        <translation>Open transport</translation>
    </message>
    <message>
        <source>Auftrag öffnen/bearbeiten</source>
        <translation>Open/edit the order</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>h</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Es gibt eine neuere Programmversion! Wollen Sie nun ein Update durchführen?</source>
        <translation>There is a newer version of the program! Do you want to update now?</translation>
    </message>
</context>
<context>
    <name>UserFeedback</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>VehicleTrips</name>
    <message>
        <source>Abfahrt Lager</source>
        <translation>Departure from warehouse</translation>
    </message>
    <message>
        <source>Lieferung</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Abholung</source>
        <translation>Pick-up</translation>
    </message>
    <message>
        <source>Rückkehr Lager</source>
        <translation>Return to warehouse</translation>
    </message>
    <message>
        <source>Satzart %1</source>
        <translation>Record kind %1</translation>
    </message>
</context>
<context>
    <name>VehicleTripsPage</name>
    <message>
        <source>Artikel in Fahrzeugen</source>
        <translation>Articles in vehicles</translation>
    </message>
</context>
<context>
    <name>VmdispoServer</name>
    <message>
        <source>Keine Verbindung zur Datenbank.</source>
        <translation>No connection to the database.</translation>
    </message>
    <message>
        <source>Aufruf: vmdispo-server /K=&lt;Haupt-INI ohne .INI&gt; [/LNG=ENG] [--listen &lt;Adresse:Port&gt;]
                      [--workers &lt;n&gt;] [--idle-minutes &lt;n&gt;] [--certificate &lt;Datei&gt; --key &lt;Datei&gt;]
                      [--behind-proxy] [--parameter-seconds &lt;n&gt;] [--connections-per-address &lt;n&gt;]
                      [--login-folder &lt;Ordner&gt; [--login-hours &lt;n&gt;]] [--replica-lag-limit &lt;s&gt;]
                      [--metrics-from &lt;Adresse[/Netz],...&gt;]
Voreinstellung: --listen 127.0.0.1:8480 --workers 4 --idle-minutes 30 --parameter-seconds 60
                --connections-per-address 256 --login-hours 12.
</source>
        <translation>Usage: vmdispo-server /K=&lt;main INI without .INI&gt; [/LNG=ENG] [--listen &lt;address:port&gt;]
                      [--workers &lt;n&gt;] [--idle-minutes &lt;n&gt;] [--certificate &lt;file&gt; --key &lt;file&gt;]
                      [--behind-proxy] [--parameter-seconds &lt;n&gt;] [--connections-per-address &lt;n&gt;]
                      [--login-folder &lt;folder&gt; [--login-hours &lt;n&gt;]] [--replica-lag-limit &lt;s&gt;]
                      [--metrics-from &lt;address[/network],...&gt;]
Defaults: --listen 127.0.0.1:8480 --workers 4 --idle-minutes 30 --parameter-seconds 60
          --connections-per-address 256 --login-hours 12.
</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>VmDispo – Verfügbarkeit</source>
        <translation>VmDispo – availability</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Abmelden</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Anmeldung</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Artikel suchen</source>
        <translation>Search articles</translation>
    </message>
    <message>
        <source>Artikelnummer oder Bezeichnung</source>
        <translation>Article number or description</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Verfügbarkeit anzeigen</source>
        <translation>Show availability</translation>
    </message>
    <message>
        <source>Fehlmengen</source>
        <translation>Shortages</translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Niedrigste Dispo</source>
        <translation>Lowest free</translation>
    </message>
    <message>
        <source>Erster Fehltag</source>
        <translation>First short day</translation>
    </message>
    <message>
        <source>Fehltage</source>
        <translation>Short days</translation>
    </message>
    <message>
        <source>Fehler %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Kein Artikel gefunden.</source>
        <translation>No article found.</translation>
    </message>
    <message>
        <source>Bitte zuerst einen Artikel wählen.</source>
        <translation>Please choose an article first.</translation>
    </message>
    <message>
        <source>%1 – Filiale %2</source>
        <translation>%1 – branch %2</translation>
    </message>
    <message>
        <source>Bestand %1, konzernweit %2</source>
        <translation>Stock %1, group-wide %2</translation>
    </message>
    <message>
        <source>Bestand %1</source>
        <translation>Stock %1</translation>
    </message>
    <message>
        <source>Nichts belegt diesen Tag.</source>
        <translation>Nothing uses this day.</translation>
    </message>
    <message>
        <source>Fehlmengen werden gesucht …</source>
        <translation>Searching for shortages …</translation>
    </message>
    <message>
        <source>Keine Fehlmengen im Zeitraum.</source>
        <translation>No shortages in the period.</translation>
    </message>
    <message>
        <source>Werkstatt</source>
        <translation>Workshop</translation>
    </message>
    <message>
        <source>Sonderstatus</source>
        <translation>Special status</translation>
    </message>
    <message>
        <source>Ausgegeben (hoch)</source>
        <translation>Issued (high)</translation>
    </message>
    <message>
        <source>Ausgegeben</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Ausgegeben (niedrig)</source>
        <translation>Issued (low)</translation>
    </message>
    <message>
        <source>Intern (hoch)</source>
        <translation>Internal (high)</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Intern (niedrig)</source>
        <translation>Internal (low)</translation>
    </message>
    <message>
        <source>Auftrag (hoch)</source>
        <translation>Order (high)</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Auftrag (niedrig)</source>
        <translation>Order (low)</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Transport zurück</source>
        <translation>Transport back</translation>
    </message>
    <message>
        <source>Angebot (hoch)</source>
        <translation>Quote (high)</translation>
    </message>
    <message>
        <source>Angebot</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Angebot (niedrig)</source>
        <translation>Quote (low)</translation>
    </message>
    <message>
        <source>Fremd</source>
        <translation>Sub-hired</translation>
    </message>
    <message>
        <source>Bestellung</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Fertigung</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Gefundene Artikel</source>
        <translation>Articles found</translation>
    </message>
    <message>
        <source>Mehr als %1 Artikel gefunden: bitte genauer suchen.</source>
        <translation>More than %1 articles found: please narrow the search.</translation>
    </message>
    <message>
        <source>TT</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>JJJJ</source>
        <translation>YYYY</translation>
    </message>
    <message>
        <source>Datum als %1</source>
        <translation>Date as %1</translation>
    </message>
    <message>
        <source>Bitte ein Datum eingeben.</source>
        <translation>Please enter a date.</translation>
    </message>
    <message>
        <source>„%1“ ist kein gültiges Datum.</source>
        <translation>&quot;%1&quot; is not a valid date.</translation>
    </message>
    <message>
        <source>Das Ende des Zeitraums liegt vor seinem Anfang.</source>
        <translation>The end of the period lies before its start.</translation>
    </message>
    <message>
        <source>Verfügbarkeit von %1 wird berechnet …</source>
        <translation>Computing the availability of %1 …</translation>
    </message>
    <message>
        <source>Die Anzeige gilt noch für %1. „Verfügbarkeit anzeigen“ zeigt die Eingaben.</source>
        <translation>This still shows %1. &quot;Show availability&quot; shows what is entered.</translation>
    </message>
    <message>
        <source>Die Anmeldung ist abgelaufen. Bitte neu anmelden.</source>
        <translation>The login has expired. Please log in again.</translation>
    </message>
    <message>
        <source>Zu viele Versuche. Bitte etwas warten.</source>
        <translation>Too many tries. Please wait a little.</translation>
    </message>
    <message>
        <source>Das ist nicht zu finden oder nicht erlaubt.</source>
        <translation>This cannot be found or is not allowed.</translation>
    </message>
    <message>
        <source>Die Angaben wurden nicht angenommen. Bitte prüfen.</source>
        <translation>The entries were not accepted. Please check them.</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht vollständig gelesen werden. Bitte noch einmal versuchen.</source>
        <translation>The data could not be read in full. Please try again.</translation>
    </message>
    <message>
        <source>Der Dienst kann gerade nicht antworten. Bitte gleich noch einmal versuchen.</source>
        <translation>The service cannot answer right now. Please try again in a moment.</translation>
    </message>
    <message>
        <source>Der Dienst ist nicht erreichbar. Bitte die Verbindung prüfen.</source>
        <translation>The service cannot be reached. Please check the connection.</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 %2: %3 frei – Bestand %4, belegt %5</source>
        <translation>%1 %2: %3 free – stock %4, in use %5</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Aktiv/Ausgegeben</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Transport SendeAuftrag</source>
        <translation>Transport send order</translation>
    </message>
    <message>
        <source>Transport EmpfangsAuftrag</source>
        <translation>Transport receive order</translation>
    </message>
    <message>
        <source>RückTransport SendeAuftrag</source>
        <translation>Return send order</translation>
    </message>
    <message>
        <source>RückTransport EmpfangsAuftrag</source>
        <translation>Return receive order</translation>
    </message>
    <message>
        <source>ausgegeben</source>
        <translation>issued</translation>
    </message>
    <message>
        <source>interner Auftrag</source>
        <translation>internal order</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>Zugang: %1</source>
        <translation>Incoming: %1</translation>
    </message>
    <message>
        <source>%1 Stück</source>
        <translation>%1 pieces</translation>
    </message>
    <message>
        <source>1 Stück</source>
        <translation>1 piece</translation>
    </message>
    <message>
        <source>verfügbar ab %1</source>
        <translation>available from %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Freie Artikel im Zeitraum</source>
        <translation>Free articles in the period</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Mindestens frei</source>
        <translation>Free at least</translation>
    </message>
    <message>
        <source>Freie Artikel anzeigen</source>
        <translation>Show free articles</translation>
    </message>
    <message>
        <source>Knappster Tag</source>
        <translation>Tightest day</translation>
    </message>
    <message>
        <source>Bitte bei „Mindestens frei“ eine ganze Zahl eingeben.</source>
        <translation>Please enter a whole number for &quot;Free at least&quot;.</translation>
    </message>
    <message>
        <source>Freie Artikel werden gesucht …</source>
        <translation>Searching for free articles …</translation>
    </message>
    <message>
        <source>Kein Artikel ist im ganzen Zeitraum so oft frei.</source>
        <translation>No article is free that often over the whole period.</translation>
    </message>
    <message>
        <source>Mindestens %1 frei: %2 bis %3</source>
        <translation>At least %1 free: %2 to %3</translation>
    </message>
    <message>
        <source>Filiale %1</source>
        <translation>Branch %1</translation>
    </message>
    <message>
        <source>Gruppe %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>Auftrag prüfen</source>
        <translation>Check order</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>Order number</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Bitte eine Auftragsnummer aus Ziffern eingeben.</source>
        <translation>Please enter an order number in digits.</translation>
    </message>
    <message>
        <source>Auftrag %1 wird geprüft …</source>
        <translation>Checking order %1 …</translation>
    </message>
    <message>
        <source>Auftrag %1: lieferbar</source>
        <translation>Order %1: deliverable</translation>
    </message>
    <message>
        <source>Auftrag %1: nicht lieferbar</source>
        <translation>Order %1: not deliverable</translation>
    </message>
    <message>
        <source>Auftrag %1: nicht vollständig prüfbar</source>
        <translation>Order %1: cannot be checked fully</translation>
    </message>
    <message>
        <source>Artikel nicht gefunden: nicht geprüft</source>
        <translation>Article not found: not checked</translation>
    </message>
    <message>
        <source>ohne Zeitraum: belegt nichts</source>
        <translation>no period: uses nothing</translation>
    </message>
    <message>
        <source>es fehlen %1 – am %2 bleiben %3</source>
        <translation>%1 missing – %3 left on %2</translation>
    </message>
    <message>
        <source>lieferbar – am %1 bleiben %2 frei</source>
        <translation>deliverable – %2 free left on %1</translation>
    </message>
    <message>
        <source>Was am %1 sonst belegt (%2)</source>
        <translation>What else is in use on %1 (%2)</translation>
    </message>
    <message>
        <source>Anfrage prüfen</source>
        <translation>Check a request</translation>
    </message>
    <message>
        <source>Artikel oben suchen, Menge eingeben, „Zur Anfrage“: Zeitraum und Filiale von oben gelten für alle Zeilen.</source>
        <translation>Search an article above, enter the quantity, &quot;Add to request&quot;: the period and branch above apply to every line.</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Zur Anfrage</source>
        <translation>Add to request</translation>
    </message>
    <message>
        <source>Zeilen der Anfrage</source>
        <translation>Lines of the request</translation>
    </message>
    <message>
        <source>Anfrage: lieferbar</source>
        <translation>Request: deliverable</translation>
    </message>
    <message>
        <source>Anfrage: nicht lieferbar</source>
        <translation>Request: not deliverable</translation>
    </message>
    <message>
        <source>Anfrage: nicht vollständig prüfbar</source>
        <translation>Request: cannot be checked completely</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>%1 entfernen</source>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>Bitte bei „Menge“ eine Zahl ab 0 eingeben.</source>
        <translation>Please enter a number from 0 as the &quot;Quantity&quot;.</translation>
    </message>
    <message>
        <source>Andere Filialen: %1</source>
        <translation>Other branches: %1</translation>
    </message>
    <message>
        <source>%1: %2 frei</source>
        <translation>%1: %2 free</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Vorschlag: %1 · fremd anzumieten: %2</source>
        <translation>Suggested: %1 · to sub-hire: %2</translation>
    </message>
    <message>
        <source>%1 %2 ab %3: %4</source>
        <translation>%1 %2 from %3: %4</translation>
    </message>
    <message>
        <source>Noch keine Zeilen: Artikel suchen, Menge eingeben, „Zur Anfrage“.</source>
        <translation>No lines yet: search an article, enter the quantity, &quot;Add to request&quot;.</translation>
    </message>
    <message>
        <source>Anfrage wird geprüft …</source>
        <translation>Checking the request …</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Die Anfrage konnte nicht vollständig beantwortet werden.</source>
        <translation>The request could not be answered in full.</translation>
    </message>
    <message>
        <source>Es werden gerade mehrere lange Zeiträume berechnet; bitte in einigen Sekunden wieder versuchen.</source>
        <translation>Several long periods are being computed right now; please try again in a few seconds.</translation>
    </message>
</context>
</TS>
