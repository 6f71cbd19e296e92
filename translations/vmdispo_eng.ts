<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandArguments</name>
    <message>
        <source>Ungültiges Datum &quot;%1&quot; bei %2 (erwartet TT.MM.JJJJ).</source>
        <translation>Invalid date &quot;%1&quot; at %2 (expected DD.MM.YYYY).</translation>
    </message>
    <message>
        <source>Die Artikelnummer bei --article enthält ein Steuerzeichen: &quot;%1&quot;.</source>
        <translation>The article number at --article contains a control character: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Filiale bei --branch enthält ein Steuerzeichen: &quot;%1&quot;.</source>
        <translation>The branch at --branch contains a control character: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Artikelnummer bei --article enthält &quot;DROP DATA&quot;, das in keiner Abfrage stehen darf.</source>
        <translation>The article number at --article contains &quot;DROP DATA&quot;, which no query may contain.</translation>
    </message>
    <message>
        <source>Die Filiale bei --branch enthält &quot;DROP DATA&quot;, das in keiner Abfrage stehen darf.</source>
        <translation>The branch at --branch contains &quot;DROP DATA&quot;, which no query may contain.</translation>
    </message>
    <message>
        <source>Ungültige laufende Nummer &quot;%1&quot; bei --lfdnr (erwartet 0 für den ganzen Artikel oder die Nummer eines Einzelstücks bis %2).</source>
        <translation>Invalid serial number &quot;%1&quot; at --lfdnr (expected 0 for the whole article or the number of a single piece up to %2).</translation>
    </message>
    <message>
        <source>Ungültige Mindestmenge &quot;%1&quot; bei --min (erwartet eine ganze Zahl).</source>
        <translation>Invalid minimum quantity &quot;%1&quot; at --min (expected a whole number).</translation>
    </message>
    <message>
        <source>Ungültige Auftragsnummer &quot;%1&quot; bei --order (erwartet eine ganze Zahl größer 0).</source>
        <translation>Invalid order number &quot;%1&quot; at --order (expected a whole number greater than 0).</translation>
    </message>
    <message>
        <source>Ungültige Anzahl &quot;%1&quot; bei --limit (erwartet 1 bis %2).</source>
        <translation>Invalid count &quot;%1&quot; at --limit (expected 1 to %2).</translation>
    </message>
    <message>
        <source>Unbekannter Schlüssel &quot;%1&quot; bei --show (bekannt: %2).</source>
        <translation>Unknown key &quot;%1&quot; at --show (known: %2).</translation>
    </message>
    <message>
        <source>Unbekanntes Feld &quot;%1&quot; bei --field (erwartet eine Spalte der Artikelliste, z.B. ARTNR, TYP, BEZEICHNUNG).</source>
        <translation>Unknown field &quot;%1&quot; at --field (expected a column of the article list, e.g. ARTNR, TYP, BEZEICHNUNG).</translation>
    </message>
    <message>
        <source>Die Gruppe bei --group enthält ein Steuerzeichen: &quot;%1&quot;.</source>
        <translation>The group at --group contains a control character: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ungültige Gruppe &quot;%1&quot; bei --group (erwartet OBERGRUPPE, OBERGRUPPE/GRUPPE oder OBERGRUPPE/GRUPPE/UNTERGRUPPE).</source>
        <translation>Invalid group &quot;%1&quot; at --group (expected TOPGROUP, TOPGROUP/GROUP or TOPGROUP/GROUP/SUBGROUP).</translation>
    </message>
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
        <source>Der Suchtext bei --text enthält ein Steuerzeichen: &quot;%1&quot;.</source>
        <translation>The search text at --text contains a control character: &quot;%1&quot;.</translation>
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
        <source>Bei branch-stock fehlt --article.</source>
        <translation>branch-stock needs --article.</translation>
    </message>
    <message>
        <source>Bei branch-stock fehlt --html &lt;Datei&gt; oder --pdf &lt;Datei&gt;.</source>
        <translation>branch-stock needs --html &lt;file&gt; or --pdf &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Bei search fehlt --text (&quot;%&quot; findet alle Artikel).</source>
        <translation>search needs --text (&quot;%&quot; finds every article).</translation>
    </message>
</context>
</TS>
