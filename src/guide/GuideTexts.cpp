// The guide's step texts, English and Swedish; each piece is followed by its line breaks.
#include "guide/GuideSteps.h"

namespace guide {
namespace {

// Row i holds the text of step i + 1, so the rows have to keep the order of the English action
// table: the fuel calculation is the sixth row because step 6 shows the fuel calculator. There are
// 20 rows for 21 steps, as the final step takes its words from finalMessage. A row has eight slots
// and the ones it leaves out are null pointers; the longest row here fills six, and a ninth piece
// would not compile. A step put in the middle of the actions needs its row at the same place, or
// the later steps show their neighbour's text.
const char16_t *const kEnglishSteps[][8] = {
    {u"This guide will help you through all necessary steps to get a start map and all settings right for "
     u"your first start attempt.\r\n",
     u"Remember that the easiest way to start is to open one of the base maps that is included in the folder "
     u"/Basemaps\r\n",
     u"You can anytime click back or forward or make other than suggested changes.\r\n\r\n"},
    {u"Select the correct sensor definitions you plan to use for AFR, TPS, MAP, Coolant temp and IAT. If you "
     u"miss your sensor you can create new ones, by change tab to sensor editor.\r\n"},
    {u"Select the right cam and crank setup to match your engine. \r\n",
     u"Later you might have to change the trigger slope at this page, depending on if you have positive or "
     u"negative slope\r\n"},
    {u"Setup the number of fuel cells you prefere for the load and RPM axis. Also spread out the cells so "
     u"you cover the MAP you plan to use\r\n"},
    {u"Setup the number of ignition cells you prefere for the load and RPM axis. Also spread out the cells "
     u"so you cover the MAP you plan to use"},
    {u"Enter your engine data in this fuel map calculation.\r\n\r\n",
     u"Adjust numbers of injectors, cylinders, volume efficiency etc until the estimated power for both air "
     u"and fuel match your engine.\r\n",
     u"If you have a 180 hp engine, adjust until the 'air power' indicates 180hp.\r\n",
     u"Normally the fuel is dimensioned to be enough to slihtly more.\r\n\r\n",
     u"If your injectors are too small to deliver fuel for the selected power, or you can not rev enough - "
     u"You will get a warning\r\n\r\n",
     u"When ready press 'Generate fuel map'."},
    {u"Enter the engine data in this ignition map calculation.\r\n",
     u"If you use TPS as base for the ignition map, make sure that the lowest voltage in the map is equal to "
     u"released throttle, and maximal TPS boltage is the last cell in the map.\r\n\r\n",
     u"The defalut values are selected to match a standard 4 cyl production engine. Make sure that it does "
     u"not ping at full load before using it as your real ignition setting\r\n\r\n",
     u"Make sure that it does not ping at full load before using it as your real ignition setting\r\n\r\n",
     u"When ready press 'Generate ignition map'."},
    {u"AFR Control\r\n",
     u"Make sure the settings reflects your needs. By default it is a standard setting which use closed loop "
     u"AFR control.\r\n",
     u"An alternative is to not use closed loop at full load\r\n\r\n"},
    {u"AFR Control target values\r\n",
     u"Make sure the settings reflects your needs. By default it is a standard setting which use closed loop "
     u"AFR control with target AFR 14.7 (lambda=1.0) at low load and AFR 12.5 (lambda 0.85) at high "
     u"load.\r\n",
     u"An alternative is to not use closed loop at full load\r\n"},
    {u"Temp Corrections\r\n",
     u"Make sure the settings reflects your needs. By default it is a standard setting, but if you have "
     u"changed the temperature sensor, you have to change the settings"},
    {u"Start up fuel\r\n",
     u"Make sure the settings reflects your needs. By default it is a standard setting"},
    {u"Fuel acceleration\r\n",
     u"Make sure the settings reflects your needs. By default it is a standard setting"},
    {u"Idle settings\r\n",
     u"Make sure the settings reflects your needs. By default it is a standard setting"},
    {u"Digital inputs\r\n",
     u"Make sure the settings reflects your needs. By default it is a standard setting"},
    {u"Digital outputs\r\n",
     u"Make sure the settings reflects your needs. By default it is a standard setting"},
    {u"PWM Outputs\r\n", u"Make sure the settings reflects your needs. By default it is a standard setting"},
    {u"Analog settings\r\n",
     u"Make sure the settings reflects your needs. By default it is a standard setting"},
    {u"Limits / Warnings\r\n",
     u"Make sure the settings reflects your needs. By default it is a standard setting\r\n"},
    {u"Before you make your first start attemt, you should verify if the crank and cam trigger slope is "
     u"positive or negative \r\n",
     u"First shut down the power to the fuel injectors to prevent the fuel from flooding. \r\n",
     u"Start the high speed digital logging, and crank the engine. Stop the logging\r\n",
     u"Zoom in the missing pulse of the crank sensor and compare with the pictures in the slope settings. "
     u"Change if necessary.\r\n"},
    {u"You should also verify that the crank trigger wheel is correct positioned. \r\n",
     u"Keep the power off to the fuel injectors to prevent the fuel from flooding. \r\n",
     u"Connect a normal stroboscope to the first cylinder and verify that the ignition fires at 15 deg, "
     u"which is the factory preset.\r\n",
     u"If not change the 'Crank sensor teeth between missing pulse and 51deg BTDC marking' and potentially "
     u"fine adjust the setting until it does\r\n"},
};

// These are 22 rows for 23 steps, again without one for the final step. Rows 1 to 19 pair with the
// same actions as the English rows; rows 20 and 22 are the save steps around the crank-position
// text in row 21, just where swedishActions puts them. The save text is written out twice, so a
// new wording has to go into both rows. The longest row fills seven of the eight slots. The
// letters outside ASCII are single UTF-16 units in these literals, and fromUtf16 takes them over
// as they are.
const char16_t *const kSwedishSteps[][8] = {
    {u"Denna guiden kommer att hjälpa dig genom alla steg som behövs för att ta fram en första "
     u"startmapp.\r\n\r\n",
     u"Kom ihåg att det allra enklaste sättet är förstås att du öppnar en redan befintlig mapp för just din "
     u"motor. Kolla i katalogen /Basemaps\r\n\r\n",
     u"Du kan när som helst klicka dig framåt, bakåt eller börja om guiden.\r\n\r\n"},
    {u"Välj rätt sensordefinition för varje analog ingång - Lambda, TPS, MAP, Motortemperatur och Lufttemp. "
     u"Om du saknar just din sensordefinition så kan du ta fram egna under fliken 'sensor editor'\r\n",
     u"En sensordefinition är en översättning för hur många Volt en sensor ger vid tex olika "
     u"temperaturer\r\n"},
    {u"Välj grundinställningen för hur många cylindrar, vilken typ av bränslesystem du kör, vilken "
     u"tändföljd, vilken vevaxelsensor osv.\r\n\r\n",
     u"Du kommer gå tillbaka till denna sidan igen under dina första startförsök\r\n"},
    {u"Sätt upp antalet celler du vill ha i bränslemappen. Ställ även in hur tätt du vill ha mellan "
     u"varvtalen och lastcellerna\r\n"},
    {u"Sätt upp antalet celler du vill ha i tändmappen. Ställ även in hur tätt du vill ha mellan varvtalen "
     u"och lastcellerna"},
    {u"Nu ska du ange lite data om just din motor som kommer att ligga som grund för bränslemappen.\r\n\r\n",
     u"Ange rätt värde på antalet spridare, spridarstorlek, bränsletryck, öppningstid för spridare, önskat "
     u"lambda för mappen, cylindervolym, volymetrisk verkningsgrad. Justera siffrorna tills dess att "
     u"programmets uppskattade effekt verkar stämma med just din motor, både för luft och bränsle.\r\n",
     u"Om du har en 180hk motor så juterar du VE tills dess att 'air power' visar 180hk.\r\n",
     u"Om du inte vet spridarstorleken så kan du beräkna även denna då du vet att spridarna original brukar "
     u"vara goda för lite mer (10-20%) effekt än luften.\r\n\r\n",
     u"Om dina spridare är för små för avsedd effekt får du en varning om att du inte kommer att kunna varva "
     u"tillräckligt högt då spridarna bottnar\r\n\r\n",
     u"När du är nöjd med dina inställningar trycker du bara 'Generate fuel map'."},
    {u"Ange ytterligare data för hur du vill att tändmappen ska se ut.\r\n",
     u"Om du använder TPS som bas för tändmappen ska du först se till att tändmappens lastceller sträcker "
     u"sig mellan minsta och högsta trottelpositionsläge.\r\n\r\n",
     u"Värdena som står som default i programmet är valda för att matcha en normal modern 4 cyl motor. Är du "
     u"minsta osäker så kan du minska tändningen med 5-10 grader för att vara på säkra sidan\r\n\r\n",
     u"Oavsett måste du vara lyhörd för att motorn inte spikar på fullast, och där rekomenderar vi att du "
     u"använder någon form av spikdetekteringsutrustning under mappning.\r\n\r\n",
     u"När du är nöjd med dina inställningar trycker du bara 'Generate ignition map'."},
    {u"AFR Control\r\n",
     u"Försäkra dig om att inställningarna för lambdareglering matchar det du tänkt dig. Default är det "
     u"inställt på att använda short term lambdareglering när motorn uppnått en viss temperatur.\r\n",
     u"Du kan även slå av 'closed loop' på fullast\r\n\r\n"},
    {u"Mål lambda vid olika last\r\n", u"Normalt sett vill man styra till lambda=1 på låglast och tomgång, "
                                       u"och lambda=0.85 på högre och full last\r\n\r\n"},
    {u"Temperaturkompenseringar\r\n",
     u"Här anger du olika inställningar som är temperaturberoende så som chokebränsle, snappsbränsle, när "
     u"elfläkten ska starta och hur bränslet ska kompenseras vid olika insugsluftstemperaturer. Default är "
     u"en vanlig inställning, men har du en annan temperatursensor så kan du behöva justera just "
     u"temperaturer."},
    {u"Startupp bränsle\r\n", u"Default är det valt en standardinställning som ger extrabränsle och "
                              u"extraluft sekunderna precis efter start."},
    {u"Accelerationsanrikning\r\n", u"Default är det valt en standardinställning, som inte behöver ändras"},
    {u"Tomgångsinställingar\r\n", u"Default är det valt en standardinställning, som inte behöver ändras"},
    {u"Digitala ingångar\r\n", u"Default är det valt en standardinställning, som inte behöver ändras"},
    {u"Digitala utgångar\r\n", u"Default är det valt en standardinställning, som inte behöver ändras"},
    {u"PWM-utgångar\r\n", u"Default är det valt en standardinställning, som inte behöver ändras"},
    {u"Analoga ingångsfilter\r\n", u"Default är det valt en standardinställning, som inte behöver ändras"},
    {u"Varningsnivåer\r\n", u"Default är det valt en standardinställning, som inte behöver ändras\r\n"},
    {u"Innan du gör ditt första startförsök måste du verifiera inställningen för vevaxel- och kam-sensorns "
     u"polaritet\r\n",
     u"Slå först av matarspänningen till spridarna. Ryck säkringen eller ta bort relät för "
     u"pumpen/spridarna.\r\n",
     u"Starta höghastighetsloggningen och dra på startmotorn. Stoppa loggningen\r\n",
     u"Zooma in 'missing pulse' på vevaxelsensorsignalen och jämför med bilderna för flankinställningen. "
     u"Ändra om nödvändigt.\r\n"},
    {u"Spara dina nya inställningar\r\n",
     u"Det rekomenderas att du sparar dina inställningar, och även skriver dessa till boxen.\r\n"},
    {u"Du ska nu också verifiera vevaxelsensorns position (missing puls) i förhållande till övre "
     u"dödläget.\r\n",
     u"Enklast är att ställa motorn i övre dödläge (ÖD) och se hur många grader det är mellan sensor och "
     u"missing pulse. Justera antal tänder och fininställningen så att det stämmer.\r\n\r\n",
     u"Ett alternativ om det är svårt att se är att mäta med stroboskope enligt följande:\r\n",
     u"Behåll spänningen till spridare och pump avslagna. \r\n",
     u"Anslut en stroboscopslampa till första cylindern och verifiera att tändningen skjuts på 0 grader, "
     u"vilket är default för 'crank ignition'\r\n",
     u"Om detta inte stämmer, så ändra 'Crank sensor teeth between missing pulse and 51deg BTDC marking' "
     u"tills dess att det stämmer exakt. Om nödvändigt använd även finjusteringen\r\n",
     u"Ökar du värdet för antal tänder, så backas tändningen\r\n"},
    {u"Spara dina nya inställningar\r\n",
     u"Det rekomenderas att du sparar dina inställningar, och även skriver dessa till boxen.\r\n"},
};

// Taking the table by reference to an array lets the compiler deduce N, the number of rows, so one
// function serves both languages and the range check follows when a row is added. A plain pointer
// parameter would lose that count. The second bound is fixed at 8, so both tables have to keep the
// same number of slots per row.
template <size_t N> QString textOf(const char16_t *const (&texts)[N][8], int step) {
    // N is 20 for the English table and 22 for the Swedish one. English step 21 and Swedish step
    // 23, the final steps, therefore give an empty string, as do 0 and negative numbers, which the
    // step counter can reach. The cast keeps the comparison signed: against an unsigned N a
    // negative step would turn into a huge number.
    if (step < 1 || step > int(N)) return {};
    QString text;
    // Step 1 is row 0. The pieces are joined with nothing between them, so a line break shows only
    // where a piece ends in one, and how a text is cut into pieces does not change the result. The
    // null test is needed because each row here leaves slots unused and fromUtf16 finds the end of
    // a piece by its terminating zero.
    for (const char16_t *piece : texts[step - 1])
        if (piece) text += QString::fromUtf16(piece);
    // The text keeps the line breaks its last piece ends with. The fuel calculator's row ends
    // without one in both languages, which is why the note the guide may add after it brings its
    // own blank line.
    return text;
}

} // namespace

// The flag has to be the one that chose the step's actions. Up to step 19 both languages treat the
// same subject under the same number, but step 20 is the crank position in English and the first
// save in Swedish, so mixed flags would show a text that does not belong to the windows on the
// screen.
QString stepText(bool swedish, int step) {
    // The two branches call different instances of textOf, one for each table size, and each
    // checks the step against its own table. The joined string is made anew at each call and
    // belongs to the caller.
    return swedish ? textOf(kSwedishSteps, step) : textOf(kEnglishSteps, step);
}

} // namespace guide
