<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Feedback</name>
    <message>
        <source>Vorlund could not save its settings and best times.

File: %1
Reason: %2</source>
        <translation>O Vorlund não conseguiu salvar as configurações e os melhores tempos.

Arquivo: %1
Motivo: %2</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Tentar novamente</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Sair sem salvar</translation>
    </message>
</context>
<context>
    <name>SettingsError</name>
    <message>
        <source>level</source>
        <translation>nível</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>colunas</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>linhas</translation>
    </message>
    <message>
        <source>mines</source>
        <translation>minas</translation>
    </message>
    <message>
        <source>Marks option</source>
        <translation>opção Marcas</translation>
    </message>
    <message>
        <source>window left edge</source>
        <translation>borda esquerda da janela</translation>
    </message>
    <message>
        <source>window top edge</source>
        <translation>borda superior da janela</translation>
    </message>
    <message>
        <source>Beginner best time</source>
        <translation>melhor tempo Iniciante</translation>
    </message>
    <message>
        <source>Intermediate best time</source>
        <translation>melhor tempo Intermediário</translation>
    </message>
    <message>
        <source>Expert best time</source>
        <translation>melhor tempo Avançado</translation>
    </message>
    <message>
        <source>Beginner record holder</source>
        <translation>recordista Iniciante</translation>
    </message>
    <message>
        <source>Intermediate record holder</source>
        <translation>recordista Intermediário</translation>
    </message>
    <message>
        <source>Expert record holder</source>
        <translation>recordista Avançado</translation>
    </message>
    <message>
        <source>Display all option</source>
        <translation>opção Mostrar tudo</translation>
    </message>
    <message>
        <source>Big Buttons option</source>
        <translation>opção Casas grandes</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>um número inteiro</translation>
    </message>
    <message>
        <source>#TRUE# or #FALSE#</source>
        <translation>#TRUE# ou #FALSE#</translation>
    </message>
    <message>
        <source>a text in double quotes</source>
        <translation>um texto entre aspas duplas</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>The settings file ends before item %1 (%2).</source>
        <translation>O arquivo de configurações termina antes do item %1 (%2).</translation>
    </message>
    <message>
        <source>The settings file&apos;s item %1 (%2) is not %3.</source>
        <translation>O item %1 (%2) do arquivo de configurações é inválido: esperava-se %3.</translation>
    </message>
    <message>
        <source>The number in the settings file&apos;s item %1 (%2) does not fit in %3 bits.</source>
        <translation>O número do item %1 (%2) do arquivo de configurações não cabe em %3 bits.</translation>
    </message>
    <message>
        <source>The settings file ends inside the text of item %1 (%2): its closing quote is missing.</source>
        <translation>O arquivo de configurações termina dentro do texto do item %1 (%2): falta a aspa de fechamento.</translation>
    </message>
    <message>
        <source>The settings file&apos;s line goes on after its last item (%1).</source>
        <translation>A linha do arquivo de configurações continua depois do último item (%1).</translation>
    </message>
    <message>
        <source>The settings file cannot be opened: %1.</source>
        <translation>Não é possível abrir o arquivo de configurações: %1.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1.</source>
        <translation>Não é possível ler o arquivo de configurações: %1.</translation>
    </message>
    <message>
        <source>The settings file is far too large to be a settings file.</source>
        <translation>O arquivo de configurações é grande demais para ser um arquivo de configurações.</translation>
    </message>
    <message>
        <source>Vorlund cannot read its settings file.

Error %1: %2

File: %3

Repair or remove the file, then start the game again.</source>
        <translation>O Vorlund não consegue ler o arquivo de configurações.

Erro %1: %2

Arquivo: %3

Corrija ou remova o arquivo e inicie o jogo novamente.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>a folder stands in the file&apos;s place</source>
        <translation>há uma pasta no lugar do arquivo</translation>
    </message>
    <message>
        <source>another copy of Vorlund keeps the file locked (%1)</source>
        <translation>outra cópia do Vorlund mantém o arquivo bloqueado (%1)</translation>
    </message>
</context>
<context>
    <name>vorlund::HelpViewer</name>
    <message>
        <source>Vorlund Help</source>
        <translation>Ajuda do Vorlund</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Voltar (Alt+Esquerda)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Avançar (Alt+Direita)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The help file could not be found</source>
        <translation>O arquivo de ajuda não foi encontrado</translation>
    </message>
    <message>
        <source>Vorlund looked for its help file, %1, in these places:</source>
        <translation>O Vorlund procurou o arquivo de ajuda, %1, nestes locais:</translation>
    </message>
    <message>
        <source>Put the file into one of them, or reinstall Vorlund, and choose Help Topics (F1) again.</source>
        <translation>Coloque o arquivo em um desses locais ou reinstale o Vorlund, e escolha Tópicos da ajuda (F1) novamente.</translation>
    </message>
</context>
<context>
    <name>vorlund::ShownBoard</name>
    <message>
        <source>Mines left</source>
        <translation>Minas restantes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fechada</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>com bandeira</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>ponto de interrogação</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <extracomment>The mine whose opening lost the game.</extracomment>
        <translation>mina explodida</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <extracomment>A flag on a cell without a mine, shown when the game is lost.</extracomment>
        <translation>bandeira errada</translation>
    </message>
    <message>
        <source>1 mine around</source>
        <extracomment>An opened cell and the number it shows.</extracomment>
        <translation>1 mina ao redor</translation>
    </message>
    <message numerus="yes">
        <source>%n mines around</source>
        <translation>
            <numerusform>%n mina ao redor</numerusform>
            <numerusform>%n minas ao redor</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>A cell of the field: what it shows, then where it lies, counted from 1 at the top left.</extracomment>
        <translation>%1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>playing</source>
        <extracomment>The face over the field, a button named for how the game goes.</extracomment>
        <translation>em jogo</translation>
    </message>
    <message>
        <source>pressed</source>
        <extracomment>A mouse button is held down on the field.</extracomment>
        <translation>botão pressionado</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>jogo perdido</translation>
    </message>
    <message>
        <source>won</source>
        <translation>jogo ganho</translation>
    </message>
</context>
<context>
    <name>vorlund::Vorlund2</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Start over</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Iniciante</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>In&amp;termediário</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Avançado</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizado</translation>
    </message>
    <message>
        <source>Big Buttons</source>
        <translation>Casas grandes</translation>
    </message>
    <message>
        <source>Display all</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>&amp;Marks(?)</source>
        <translation>&amp;Marcas (?)</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Cor</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <source>&amp;About Vorlund</source>
        <translation>&amp;Sobre o Vorlund</translation>
    </message>
</context>
<context>
    <name>vorlund::frmBestTimes</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A best time. English keeps &quot;seconds&quot; even for 1.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Best Vorlunds</source>
        <translation>Os melhores jogadores do Vorlund</translation>
    </message>
    <message>
        <source>Beginner :</source>
        <extracomment>The row captions; in the dialog&apos;s font each fits 65 pixels, or widens its label up to the time beside it (96 pixels).</extracomment>
        <translation>Iniciante:</translation>
    </message>
    <message>
        <source>Intermediate :</source>
        <translation>Intermediário:</translation>
    </message>
    <message>
        <source>Expert :</source>
        <translation>Avançado:</translation>
    </message>
    <message>
        <source>&amp;Reset Scores</source>
        <translation>&amp;Zerar tempos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Best Time Scores?</source>
        <translation>Tem certeza de que deseja zerar os melhores tempos?</translation>
    </message>
    <message>
        <source>Beginner record holder</source>
        <translation>recordista Iniciante</translation>
    </message>
    <message>
        <source>Intermediate record holder</source>
        <translation>recordista Intermediário</translation>
    </message>
    <message>
        <source>Expert record holder</source>
        <translation>recordista Avançado</translation>
    </message>
    <message>
        <source>no time</source>
        <extracomment>What a screen reader says of a level without a best time.</extracomment>
        <translation>sem tempo</translation>
    </message>
</context>
<context>
    <name>vorlund::frmCustom</name>
    <message>
        <source>Custom Fields Entry</source>
        <translation>Campo personalizado</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <extracomment>The access letters also work without Alt, so the three must differ.</extracomment>
        <translation>&amp;Altura</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Largura</translation>
    </message>
    <message>
        <source>&amp;Mines</source>
        <translation>&amp;Minas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
