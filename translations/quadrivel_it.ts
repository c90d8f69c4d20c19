<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="fr">
<context>
    <name>Choices</name>
    <message>
        <source>rectangles=%1 est ignoré : il faut une liste de rectangles parmi 12, 15, 16 et 20, comme 12,16. Les quatre rectangles sont utilisés.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;rectangles&quot;, stays as it is in every language.</extracomment>
        <translation>rectangles=%1 viene ignorato: serve un elenco di rettangoli tra 12, 15, 16 e 20, come 12,16. Si usano tutti e quattro i rettangoli.</translation>
    </message>
    <message>
        <source>denominators=%1 est ignoré : il faut une liste de dénominateurs, comme 2,4. Tous ceux des rectangles utilisés le sont.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;denominators&quot;, stays as it is in every language.</extracomment>
        <translation>denominators=%1 viene ignorato: serve un elenco di denominatori, come 2,4. Si usano tutti quelli dei rettangoli in uso.</translation>
    </message>
    <message>
        <source>denominators=%1 est ignoré : aucun des rectangles %2 ne se partage ainsi ; ils permettent %3. Tous ceux-là sont utilisés.</source>
        <extracomment>A setting ignored; %1 the denominators that no chosen rectangle allows (&quot;7&quot; or &quot;7,9&quot;), %2 the rectangles used (&quot;12,16&quot;), %3 the denominators they allow.</extracomment>
        <translation>denominators=%1 viene ignorato: nessuno dei rettangoli %2 si può dividere così; permettono %3. Si usano tutti questi.</translation>
    </message>
    <message>
        <source>questions=%1 est ignoré : il faut un nombre de 1 à 20. La série a 10 questions.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;questions&quot;, stays as it is in every language.</extracomment>
        <translation>questions=%1 viene ignorato: serve un numero da 1 a 20. La serie ha 10 domande.</translation>
    </message>
    <message>
        <source>pot=%1 est ignoré : il faut 0 (sans le pot de peinture) ou 1 (avec). Le pot de peinture est affiché.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;pot&quot;, stays as it is in every language.</extracomment>
        <translation>pot=%1 viene ignorato: serve 0 (senza il barattolo di colore) o 1 (con). Il barattolo di colore è mostrato.</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <extracomment>The setting of which rectangles a series uses, as a title.</extracomment>
        <translation>Rettangoli</translation>
        <extra-admx>rectangles</extra-admx>
    </message>
    <message>
        <source>Les rectangles des questions : 12, 15, 16 ou 20 cases, séparés par des virgules, par exemple 12,16. Sans ce choix, les quatre.</source>
        <translation>I rettangoli delle domande: 12, 15, 16 o 20 caselle, separati da virgole, per esempio 12,16. Senza questa scelta, tutti e quattro.</translation>
        <extra-admx>rectangles_help</extra-admx>
    </message>
    <message>
        <source>Dénominateurs</source>
        <extracomment>The setting of which denominators the fractions have, as a title.</extracomment>
        <translation>Denominatori</translation>
        <extra-admx>denominators</extra-admx>
    </message>
    <message>
        <source>Les dénominateurs des fractions, parmi ceux que les rectangles choisis permettent (12 cases : 2, 3, 4, 6, 12 ; 15 : 3, 5, 15 ; 16 : 2, 4, 8, 16 ; 20 : 2, 4, 5, 10, 20), séparés par des virgules, par exemple 2,4. Sans ce choix, tous ceux des rectangles.</source>
        <translation>I denominatori delle frazioni, tra quelli che i rettangoli scelti permettono (12 caselle: 2, 3, 4, 6, 12; 15: 3, 5, 15; 16: 2, 4, 8, 16; 20: 2, 4, 5, 10, 20), separati da virgole, per esempio 2,4. Senza questa scelta, tutti quelli dei rettangoli.</translation>
        <extra-admx>denominators_help</extra-admx>
    </message>
    <message>
        <source>Nombre de questions</source>
        <extracomment>The setting of how many questions a series has, as a title.</extracomment>
        <translation>Numero di domande</translation>
        <extra-admx>questions</extra-admx>
    </message>
    <message>
        <source>De 1 à 20 questions par série ; le score est donné sur le double. Sans ce choix, 10 questions et un score sur 20.</source>
        <translation>Da 1 a 20 domande per serie; il punteggio è sul doppio. Senza questa scelta, 10 domande e un punteggio su 20.</translation>
        <extra-admx>questions_help</extra-admx>
    </message>
    <message>
        <source>Pot de peinture</source>
        <extracomment>The setting of whether the paint pot shows, as a title.</extracomment>
        <translation>Barattolo di colore</translation>
        <extra-admx>pot</extra-admx>
    </message>
    <message>
        <source>Le pot de peinture colorie tout le rectangle d&apos;un coup. Sans lui, l&apos;enfant colorie les cases une à une, et les compte.</source>
        <extracomment>Beside a check box on the teacher&apos;s page.</extracomment>
        <translation>Il barattolo di colore colora tutto il rettangolo in un colpo. Senza, il bambino colora le caselle una per una e le conta.</translation>
        <extra-admx>pot_help</extra-admx>
    </message>
    <message>
        <source>Activée : le pot de peinture est affiché ; il colorie tout le rectangle d&apos;un coup. Désactivée : il n&apos;est pas affiché, et l&apos;enfant colorie les cases une à une. Non configurée : il est affiché.</source>
        <extracomment>The explanation of the Windows policy &quot;Pot de peinture&quot;, which can be enabled, disabled or left unset (&quot;Activée&quot;, &quot;Désactivée&quot;, &quot;Non configurée&quot;: use Windows&apos; own words in the language).</extracomment>
        <translation>Attivata: il barattolo di colore è mostrato; colora tutto il rettangolo in un colpo. Disattivata: non è mostrato, e il bambino colora le caselle una per una. Non configurata: è mostrato.</translation>
        <extra-admx>pot_policy</extra-admx>
    </message>
    <message>
        <source>%1… (%2 caractères)</source>
        <extracomment>A value too long to be shown whole: %1 its first 40 characters, %2 how many it has.</extracomment>
        <translation>%1… (%2 caratteri)</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier : les réglages qu&apos;il devrait donner sont laissés de côté, sans le lire.</source>
        <extracomment>%1 where the program looks for its settings file, which is a pipe, a device or a folder there.</extracomment>
        <translation>%1 non è un file: le impostazioni che dovrebbe dare vengono tralasciate, senza leggerlo.</translation>
    </message>
    <message>
        <source>series=%1 est ignoré : il faut un nombre de 1 à 9999. Chaque série est tirée au hasard.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;series&quot;, stays as it is in every language.</extracomment>
        <translation>series=%1 viene ignorato: serve un numero da 1 a 9999. Ogni serie è estratta a caso.</translation>
    </message>
    <message>
        <source>Série de la classe</source>
        <extracomment>The setting of a series number that gives every pupil the same questions, as a title.</extracomment>
        <translation>Serie della classe</translation>
        <extra-admx>series</extra-admx>
    </message>
    <message>
        <source>Un numéro de 1 à 9999 : tous les élèves qui ont le même numéro ont les mêmes questions, dans le même ordre, sur la page comme dans le programme, et la classe peut les corriger ensemble. Sans ce choix, chaque série est tirée au hasard.</source>
        <translation>Un numero da 1 a 9999: tutti gli alunni con lo stesso numero hanno le stesse domande, nello stesso ordine, sulla pagina come nel programma, e la classe può correggerle insieme. Senza questa scelta, ogni serie è estratta a caso.</translation>
        <extra-admx>series_help</extra-admx>
    </message>
    <message>
        <source>voice=%1 est ignoré : il faut 0 (sans lecture à voix haute) ou 1 (avec). Rien n&apos;est lu à voix haute.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;voice&quot;, stays as it is in every language.</extracomment>
        <translation>voice=%1 viene ignorato: serve 0 (senza lettura ad alta voce) o 1 (con). Nulla viene letto ad alta voce.</translation>
    </message>
    <message>
        <source>Lecture à voix haute</source>
        <extracomment>The setting of whether the question and the messages are read aloud, as a title.</extracomment>
        <translation>Lettura ad alta voce</translation>
        <extra-admx>voice</extra-admx>
    </message>
    <message>
        <source>Pour l&apos;enfant qui lit encore difficilement : chaque question, « Bonne réponse ! » et les messages sont lus à voix haute par une voix de l&apos;appareil, dans la langue de l&apos;exercice, et un bouton fait réentendre la question. Sans voix de cette langue sur l&apos;appareil, rien n&apos;est lu et le bouton n&apos;est pas affiché.</source>
        <extracomment>Beside a check box on the teacher&apos;s page.</extracomment>
        <translation>Per il bambino che legge ancora con fatica: ogni domanda, «Risposta giusta!» e i messaggi sono letti ad alta voce da una voce del dispositivo, nella lingua dell&apos;esercizio, e un pulsante fa riascoltare la domanda. Se il dispositivo non ha una voce di quella lingua, nulla viene letto e il pulsante non è mostrato.</translation>
        <extra-admx>voice_help</extra-admx>
    </message>
    <message>
        <source>Activée : chaque question, « Bonne réponse ! » et les messages sont lus à voix haute par une voix de l&apos;ordinateur, dans la langue du programme, et un bouton fait réentendre la question ; sans voix de cette langue, rien n&apos;est lu. Quand un lecteur d&apos;écran est actif, le programme ne lit rien de lui-même. Désactivée ou non configurée : rien n&apos;est lu.</source>
        <extracomment>The explanation of the Windows policy &quot;Lecture à voix haute&quot;, which can be enabled, disabled or left unset (&quot;Activée&quot;, &quot;Désactivée&quot;, &quot;Non configurée&quot;: use Windows&apos; own words in the language).</extracomment>
        <translation>Attivata: ogni domanda, «Risposta giusta!» e i messaggi sono letti ad alta voce da una voce del computer, nella lingua del programma, e un pulsante fa riascoltare la domanda; senza una voce di quella lingua, nulla viene letto. Mentre è attivo uno screen reader, il programma non legge nulla di sua iniziativa. Disattivata o Non configurata: nulla viene letto.</translation>
        <extra-admx>voice_policy</extra-admx>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Coloriez            du rectangle (clique sur une case pour la colorier ou la décolorer)</source>
        <extracomment>On screen, with the stacked fraction drawn in the gap of spaces, which must hold the fraction and two spaces each side; the fraction moves to the gap&apos;s middle when it is not there already (tst_translatedwindow measures it). The whole line must fit in 596 pixels.</extracomment>
        <translation>Colora              del rettangolo (clicca su una casella per colorarla o cancellarla)</translation>
    </message>
    <message>
        <source>Coloriez %1 du rectangle de %2 cases, clique sur une case pour la colorier ou la décolorer.</source>
        <extracomment>The instruction as a screen reader reads it: %1 the fraction in words, %2 the number of cells. A comma for the brackets, which a screen reader would name.</extracomment>
        <translation>Colora %1 del rettangolo di %2 caselle, clicca su una casella per colorarla o cancellarla.</translation>
    </message>
    <message>
        <source>Coloriez %1 du rectangle de %2 cases.</source>
        <extracomment>The question, said as it appears: %1 the fraction in words, %2 the number of cells.</extracomment>
        <translation>Colora %1 del rettangolo di %2 caselle.</translation>
    </message>
    <message>
        <source>Ligne %1, colonne %2</source>
        <extracomment>A cell as a screen reader names it: %1 its row, %2 its column.</extracomment>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>aucune case coloriée sur %1</source>
        <extracomment>%1 the number of cells of the rectangle.</extracomment>
        <translation>nessuna casella colorata su %1</translation>
    </message>
    <message>
        <source>1 case coloriée sur %1</source>
        <extracomment>One cell; %1 the number of cells of the rectangle. Write the one in words where a screen reader would read the digit wrong before the noun (&quot;una casilla&quot;).</extracomment>
        <translation>una casella colorata su %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cases coloriées sur %1</source>
        <extracomment>Two cells or more; %1 the number of cells of the rectangle.</extracomment>
        <translation>
            <numerusform>%n casella colorata su %1</numerusform>
            <numerusform>%n caselle colorate su %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tout le rectangle est colorié, %1.</source>
        <extracomment>What the paint pot did; %1 says how many cells are coloured (&quot;12 cases coloriées sur 12&quot;).</extracomment>
        <translation>Tutto il rettangolo è colorato, %1.</translation>
    </message>
</context>
<context>
    <name>Fraction</name>
    <message>
        <source>zéro</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>un</source>
        <translation>un</translation>
    </message>
    <message>
        <source>deux</source>
        <translation>due</translation>
    </message>
    <message>
        <source>trois</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>quatre</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>cinq</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>sept</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>huit</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>neuf</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>dix</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>onze</source>
        <translation>undici</translation>
    </message>
    <message>
        <source>douze</source>
        <translation>dodici</translation>
    </message>
    <message>
        <source>treize</source>
        <translation>tredici</translation>
    </message>
    <message>
        <source>quatorze</source>
        <translation>quattordici</translation>
    </message>
    <message>
        <source>quinze</source>
        <translation>quindici</translation>
    </message>
    <message>
        <source>seize</source>
        <translation>sedici</translation>
    </message>
    <message>
        <source>dix-sept</source>
        <translation>diciassette</translation>
    </message>
    <message>
        <source>dix-huit</source>
        <translation>diciotto</translation>
    </message>
    <message>
        <source>dix-neuf</source>
        <translation>diciannove</translation>
    </message>
    <message>
        <source>vingt</source>
        <translation>venti</translation>
    </message>
    <message numerus="yes">
        <source>demi</source>
        <translation>
            <numerusform>mezzo</numerusform>
            <numerusform>mezzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tiers</source>
        <translation>
            <numerusform>terzo</numerusform>
            <numerusform>terzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quart</source>
        <translation>
            <numerusform>quarto</numerusform>
            <numerusform>quarti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cinquième</source>
        <translation>
            <numerusform>quinto</numerusform>
            <numerusform>quinti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sixième</source>
        <translation>
            <numerusform>sesto</numerusform>
            <numerusform>sesti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>septième</source>
        <translation>
            <numerusform>settimo</numerusform>
            <numerusform>settimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>huitième</source>
        <translation>
            <numerusform>ottavo</numerusform>
            <numerusform>ottavi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>neuvième</source>
        <translation>
            <numerusform>nono</numerusform>
            <numerusform>noni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dixième</source>
        <translation>
            <numerusform>decimo</numerusform>
            <numerusform>decimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>onzième</source>
        <translation>
            <numerusform>undicesimo</numerusform>
            <numerusform>undicesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>douzième</source>
        <translation>
            <numerusform>dodicesimo</numerusform>
            <numerusform>dodicesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>treizième</source>
        <translation>
            <numerusform>tredicesimo</numerusform>
            <numerusform>tredicesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quatorzième</source>
        <translation>
            <numerusform>quattordicesimo</numerusform>
            <numerusform>quattordicesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quinzième</source>
        <translation>
            <numerusform>quindicesimo</numerusform>
            <numerusform>quindicesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seizième</source>
        <translation>
            <numerusform>sedicesimo</numerusform>
            <numerusform>sedicesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dix-septième</source>
        <translation>
            <numerusform>diciassettesimo</numerusform>
            <numerusform>diciassettesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dix-huitième</source>
        <translation>
            <numerusform>diciottesimo</numerusform>
            <numerusform>diciottesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dix-neuvième</source>
        <translation>
            <numerusform>diciannovesimo</numerusform>
            <numerusform>diciannovesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vingtième</source>
        <translation>
            <numerusform>ventesimo</numerusform>
            <numerusform>ventesimi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A fraction in words: %1 the numerator&apos;s word, %2 the part, in the plural form that goes with the numerator (&quot;three quarters&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Gradebook</name>
    <message>
        <source>QUADRIVEL : colorier une fraction d&apos;un rectangle</source>
        <extracomment>The exercise&apos;s title in a learning platform (Moodle), which the teacher may change there.</extracomment>
        <translation>QUADRIVEL: colorare una frazione di un rettangolo</translation>
    </message>
    <message>
        <source>L&apos;élève colorie la fraction d&apos;un rectangle que demande chaque question : 2 points à la première tentative, 1 à la seconde. La note est le score de la première série terminée ; chaque réponse est enregistrée.</source>
        <extracomment>The exercise&apos;s description in a learning platform.</extracomment>
        <translation>L&apos;alunno colora la frazione di un rettangolo che chiede ogni domanda: 2 punti al primo tentativo, 1 al secondo. Il voto è il punteggio della prima serie finita; ogni risposta viene registrata.</translation>
    </message>
    <message>
        <source>Ce score est envoyé à l&apos;enseignant.</source>
        <extracomment>Shown to the child, on the web page played in the school&apos;s learning platform, once the first series is over: its score is the one the teacher gets. One line of at most 596 pixels, in the instruction&apos;s place.</extracomment>
        <translation>Questo punteggio va al tuo insegnante.</translation>
    </message>
    <message>
        <source>Série pour s&apos;entraîner : l&apos;enseignant garde la première.</source>
        <extracomment>Shown to the child after a series played once the score is recorded: the teacher keeps the first series&apos; score. One line of at most 596 pixels.</extracomment>
        <translation>Serie per esercitarsi: il tuo insegnante tiene la prima.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Non, essayez encore</source>
        <translation>No, riprova</translation>
    </message>
    <message numerus="yes">
        <source>Non, il fallait colorier %n cases.</source>
        <extracomment>%n the number of cells that were to be coloured, two or more.</extracomment>
        <translation>
            <numerusform>No, dovevi colorare %n casella.</numerusform>
            <numerusform>No, dovevi colorare %n caselle.</numerusform>
        </translation>
    </message>
    <message>
        <source>C&apos;est terminé ! Votre score est %1 sur %2</source>
        <extracomment>%1 the score, from 0 to %2; %2 twice the number of questions of the series, 20 unless a teacher chose another number (2 to 40).</extracomment>
        <translation>Finito! Il tuo punteggio è %1 su %2</translation>
    </message>
    <message>
        <source>Non, il fallait colorier 1 cases.</source>
        <extracomment>One cell was to be coloured. Write the one in words where a screen reader would read the digit wrong before the noun (&quot;una casilla&quot;).</extracomment>
        <translation>No, dovevi colorare una casella.</translation>
    </message>
</context>
<context>
    <name>Teacher</name>
    <message>
        <source>Pour l&apos;enseignant</source>
        <extracomment>A small link at the bottom of the web page&apos;s idle screen, to the page where a teacher chooses the series: at most 170 pixels.</extracomment>
        <translation>Per l&apos;insegnante</translation>
    </message>
    <message>
        <source>Les choix de l&apos;enseignant</source>
        <extracomment>The heading of the teacher&apos;s page of the web page.</extracomment>
        <translation>Le scelte dell&apos;insegnante</translation>
    </message>
    <message>
        <source>Cochez ce que la série propose, puis donnez le lien aux élèves : dans l&apos;ENT, ou par le code QR, que les tablettes lisent au tableau. Rien n&apos;est enregistré : le lien porte les choix.</source>
        <extracomment>The ENT is the school&apos;s digital workspace, where a teacher puts links for the pupils: use the name the schools of the language give it.</extracomment>
        <translation>Selezioni ciò che la serie propone, poi dia il link agli alunni: nella piattaforma della scuola, o con il codice QR, che i tablet leggono alla lavagna. Nulla viene salvato: il link contiene le scelte.</translation>
    </message>
    <message>
        <source>L&apos;adresse de cette page a des choix qui ne sont pas suivis :</source>
        <extracomment>Above a list of the settings of the page&apos;s own address that were ignored, each with its reason.</extracomment>
        <translation>L&apos;indirizzo di questa pagina contiene scelte che non vengono seguite:</translation>
    </message>
    <message>
        <source>Les questions se posent sur les rectangles cochés.</source>
        <translation>Le domande usano i rettangoli selezionati.</translation>
    </message>
    <message>
        <source>Les fractions des questions ont les dénominateurs cochés, parmi ceux des rectangles cochés.</source>
        <translation>Le frazioni delle domande hanno i denominatori selezionati, tra quelli dei rettangoli selezionati.</translation>
    </message>
    <message>
        <source>aucun rectangle coché ne se partage ainsi</source>
        <extracomment>Beside a denominator that cannot be ticked.</extracomment>
        <translation>nessun rettangolo selezionato si divide così</translation>
    </message>
    <message>
        <source>Rien n&apos;est coché : tous sont utilisés.</source>
        <extracomment>Under the rectangles, or the denominators, when none is ticked.</extracomment>
        <translation>Nulla è selezionato: vengono usati tutti.</translation>
    </message>
    <message>
        <source>Afficher le pot de peinture</source>
        <extracomment>The check box of the paint pot, under its title &quot;Pot de peinture&quot;.</extracomment>
        <translation>Mostra il barattolo di colore</translation>
    </message>
    <message>
        <source>Langue des élèves</source>
        <translation>Lingua degli alunni</translation>
    </message>
    <message>
        <source>Celle de leur navigateur</source>
        <extracomment>The first choice of the pupils&apos; language: the page follows each pupil&apos;s browser.</extracomment>
        <translation>Quella del loro browser</translation>
    </message>
    <message>
        <source>Le lien à donner aux élèves</source>
        <translation>Il link da dare agli alunni</translation>
    </message>
    <message>
        <source>Copier le lien</source>
        <extracomment>A button.</extracomment>
        <translation>Copia il link</translation>
    </message>
    <message>
        <source>Le lien est copié.</source>
        <translation>Il link è copiato.</translation>
    </message>
    <message>
        <source>Le navigateur ne laisse pas la page copier : le lien est sélectionné, copiez-le au clavier (Ctrl+C).</source>
        <extracomment>When the browser does not let the page copy, the link&apos;s text is selected for the teacher to copy.</extracomment>
        <translation>Il browser non permette alla pagina di copiare: il link è selezionato, lo copi con la tastiera (Ctrl+C).</translation>
    </message>
    <message>
        <source>Essayer le lien</source>
        <extracomment>A link that opens the exercise with these choices in a new tab.</extracomment>
        <translation>Prova il link</translation>
    </message>
    <message>
        <source>Code QR du lien</source>
        <extracomment>The QR code&apos;s name, for a screen reader.</extracomment>
        <translation>Codice QR del link</translation>
    </message>
    <message>
        <source>Affiché au tableau, il ouvre le lien sur les tablettes qui le photographient.</source>
        <translation>Mostrato alla lavagna, apre il link sui tablet che lo fotografano.</translation>
    </message>
    <message>
        <source>Retour à l&apos;exercice</source>
        <extracomment>A link back to the exercise, from the teacher&apos;s page.</extracomment>
        <translation>Torna all&apos;esercizio</translation>
    </message>
    <message>
        <source>%1 cases</source>
        <extracomment>A check box of the teacher&apos;s page: the rectangle of %1 cells.</extracomment>
        <translation>%1 caselle</translation>
    </message>
    <message>
        <source>%1 (1/%2)</source>
        <extracomment>A check box of the teacher&apos;s page: %1 the parts in words, in the plural (&quot;quarts&quot;), %2 the denominator.</extracomment>
        <translation>%1 (1/%2)</translation>
    </message>
    <message>
        <source>Les mêmes questions pour toute la classe</source>
        <extracomment>A check box: every pupil gets the same questions in the same order, from the series number beside it.</extracomment>
        <translation>Le stesse domande per tutta la classe</translation>
    </message>
    <message>
        <source>Série n°</source>
        <extracomment>Before the field of the series number, which reads on as &quot;Série n° 4271&quot;.</extracomment>
        <translation>Serie n.</translation>
    </message>
    <message>
        <source>Pour Moodle, Éléa… (SCORM)</source>
        <extracomment>A button that downloads the exercise as a SCORM package, for the learning platforms (Moodle; Éléa is the Moodle of French secondary schools: name the platforms the schools of the language use). &quot;SCORM&quot; stays as it is.</extracomment>
        <translation>Per Moodle e altre piattaforme (SCORM)</translation>
    </message>
    <message>
        <source>Le paquet SCORM de ces choix, à déposer dans la plateforme comme activité SCORM : la note de chaque élève va dans le carnet de notes. Note maximale : %1.</source>
        <extracomment>Under the button that downloads the SCORM package; %1 the most points a series gives (20 for ten questions).</extracomment>
        <translation>Il pacchetto SCORM di queste scelte, da caricare nella piattaforma come attività SCORM: il voto di ogni alunno va nel registro del valutatore. Punteggio massimo: %1.</translation>
    </message>
    <message>
        <source>Lire à voix haute la question et les messages</source>
        <extracomment>The check box of reading aloud, under its title &quot;Lecture à voix haute&quot;.</extracomment>
        <translation>Leggere ad alta voce la domanda e i messaggi</translation>
    </message>
    <message>
        <source>Sur cet appareil, ce navigateur n&apos;a aucune voix de cette langue qui fonctionne sans réseau : rien n&apos;y serait lu, et le bouton n&apos;y serait pas affiché.</source>
        <extracomment>Under the check box of reading aloud, when the teacher&apos;s own browser has no voice of the pupils&apos; language that runs on the device.</extracomment>
        <translation>Su questo dispositivo, questo browser non ha una voce di quella lingua che funzioni senza rete: qui nulla verrebbe letto, e il pulsante non sarebbe mostrato.</translation>
    </message>
    <message>
        <source>Sur cet appareil, ce navigateur lit avec la voix « %1 ».</source>
        <extracomment>Under the check box of reading aloud: what the teacher&apos;s own browser would read with, in the pupils&apos; language; %1 the voice&apos;s name as the browser gives it.</extracomment>
        <translation>Su questo dispositivo, questo browser legge con la voce «%1».</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>sur</source>
        <extracomment>How a screen reader reads the bar of the stacked fraction: &quot;3 sur 4&quot;.</extracomment>
        <translation>fratto</translation>
    </message>
    <message>
        <source>Bonne réponse !</source>
        <extracomment>Shown for a second beside the rectangle, left of it: at most 150 pixels.</extracomment>
        <translation>Risposta giusta!</translation>
    </message>
    <message>
        <source>Cliquez ici pour tout colorier d&apos;un coup</source>
        <extracomment>The hint of the paint pot, shown when the mouse rests on it.</extracomment>
        <translation>Clicca qui per colorare tutto in una volta</translation>
    </message>
    <message>
        <source>Tout colorier</source>
        <extracomment>The paint pot&apos;s name, for a screen reader.</extracomment>
        <translation>Colora tutto</translation>
    </message>
    <message>
        <source>Nouvelle série</source>
        <extracomment>A button 113 pixels wide.</extracomment>
        <translation>Nuova serie</translation>
    </message>
    <message>
        <source>Valider</source>
        <extracomment>A button 97 pixels wide.</extracomment>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Quitter</source>
        <extracomment>A button 97 pixels wide.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The one button of the message boxes, in the window and the web page, as wide as its caption.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vous pouvez fermer cette page.</source>
        <extracomment>Shown in the web page in the instruction&apos;s place after &quot;Quitter&quot;, when the browser keeps the page open (a page may close only a tab that was opened for it). At most 596 pixels.</extracomment>
        <translation>Puoi chiudere questa pagina.</translation>
    </message>
    <message>
        <source>Cet exercice a besoin de JavaScript : activez-le dans le navigateur, puis rechargez la page.</source>
        <extracomment>Shown by the web page, in every language at once, when the browser runs no script: the page then can do nothing else.</extracomment>
        <translation>Questo esercizio ha bisogno di JavaScript: attivalo nel browser, poi ricarica la pagina.</translation>
    </message>
    <message>
        <source>L&apos;exercice ne peut pas démarrer dans ce navigateur. Essayez-en un autre, ou une version plus récente.</source>
        <extracomment>Shown by the web page in place of &quot;Nouvelle série&quot; when the browser cannot run the exercise (it lacks WebAssembly, or has it turned off). On up to three lines of 596 pixels.</extracomment>
        <translation>L&apos;esercizio non può partire in questo browser. Provane un altro, o una versione più recente.</translation>
    </message>
    <message>
        <source>Écouter la question</source>
        <extracomment>The name of the loudspeaker beside the instruction, for a screen reader, and its hint when the mouse rests on it: it reads the question aloud again.</extracomment>
        <translation>Ascolta la domanda</translation>
    </message>
</context>
</TS>
