<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="LocalizedMenu.kFile">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="LocalizedMenu.kFileClose">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="LocalizedMenu.kEdit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="LocalizedMenu.kCut">
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message id="LocalizedMenu.kCopy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="LocalizedMenu.kCopy_Name_value">
        <source>Copy - Name value</source>
        <translation>コピー - Name value</translation>
    </message>
    <message id="LocalizedMenu.kPaste">
        <source>Paste</source>
        <translation>ペースト</translation>
    </message>
    <message id="LocalizedMenu.kDelete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="LocalizedMenu.kSelectAll">
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message id="LocalizedMenu.kWindow">
        <source>Window</source>
        <translation>ウインドウ</translation>
    </message>
    <message id="LocalizedMenu.kMinimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="LocalizedMenu.kZoom">
        <source>Zoom</source>
        <translation>拡大/縮小</translation>
    </message>
    <message id="LocalizedMenu.kAdjustPosition">
        <source>Adjust Position</source>
        <translation>位置を調整</translation>
    </message>
    <message id="LocalizedMenu.kBringAllToFront">
        <source>Bring All to Front</source>
        <translation>すべてを手前に移動</translation>
    </message>
    <message id="LocalizedMenu.kHelp">
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message id="LocalizedMenu.kLang">
        <source>en</source>
        <translation>ja</translation>
    </message>
    <message id="AFDKO.kQuit">
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message id="RegExUtil.kAlert_Metacharacters">
        <source>Metacharacters ^ $ \b cannot be used alone.</source>
        <translation>メタ文字 ^ $ \b は単独では使えません。</translation>
    </message>
    <!-- New messages of the settings work go below this line. -->
    <message id="Preferences.kError1">
        <source>Error 1: The configuration folder “%1” is not writeable: %2.</source>
        <translation>エラー 1: 構成フォルダ “%1” に書き込めません: %2。</translation>
    </message>
    <message id="Preferences.kError2">
        <source>Error 2: Could not create the settings folder “%1”: %2.</source>
        <translation>エラー 2: 設定フォルダ “%1” を作成できませんでした: %2。</translation>
    </message>
    <message id="Preferences.kError3">
        <source>Error 3: The settings folder “%1” is not writeable: %2.</source>
        <translation>エラー 3: 設定フォルダ “%1” に書き込めません: %2。</translation>
    </message>
    <message id="Preferences.kError4">
        <source>Error 4: The settings file “%1” is not writeable: %2.</source>
        <translation>エラー 4: 設定ファイル “%1” に書き込めません: %2。</translation>
    </message>
    <message id="Preferences.kError5Read">
        <source>Error 5: The settings file “%1” could not be read: %2.</source>
        <translation>エラー 5: 設定ファイル “%1” を読み込めませんでした: %2。</translation>
    </message>
    <message id="Preferences.kError5Remove">
        <source>Error 5: The settings file “%1” could not be deleted: %2.</source>
        <translation>エラー 5: 設定ファイル “%1” を削除できませんでした: %2。</translation>
    </message>
    <message id="Preferences.kError6">
        <source>Error 6: The settings file “%1” is not valid JSON: %2.</source>
        <translation>エラー 6: 設定ファイル “%1” は正しい JSON ではありません: %2。</translation>
    </message>
    <message id="Preferences.kError7">
        <source>Error 7: The settings could not be saved to “%1”: %2.</source>
        <translation>エラー 7: 設定を “%1” に保存できませんでした: %2。</translation>
    </message>
    <message id="Preferences.kError8">
        <source>Error 8: The settings could not be written as JSON to “%1”: %2.</source>
        <translation>エラー 8: 設定を JSON として “%1” に書き出せませんでした: %2。</translation>
    </message>
    <message id="Preferences.kDefaultsNotSaved">
        <source>The default settings apply, and the settings of this session will not be saved.</source>
        <translation>既定の設定を使います。このセッションの設定は保存されません。</translation>
    </message>
    <message id="Preferences.kBadFileKept">
        <source>The default settings apply. The file is left as it is; when the settings are next saved, it is renamed “%1” and a new one takes its place.</source>
        <translation>既定の設定を使います。ファイルはそのまま残し、次に設定を保存するときに “%1” に名前を変えて、新しいファイルを作ります。</translation>
    </message>
    <message id="Preferences.kOldFileUnchanged">
        <source>The settings file is left as it was.</source>
        <translation>設定ファイルは元のままです。</translation>
    </message>
    <message id="Preferences.kStoredSettingsStay">
        <source>The stored settings stay in use.</source>
        <translation>保存済みの設定をそのまま使います。</translation>
    </message>
    <message id="Preferences.kReasonReadOnly">
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
    <message id="Preferences.kReasonNotObject">
        <source>it does not hold one JSON object</source>
        <translation>1 つの JSON オブジェクトではありません</translation>
    </message>
    <message id="Preferences.kReasonJson">
        <source>%1 at byte %2</source>
        <translation>%2 バイト目: %1</translation>
    </message>
    <message id="Preferences.kReasonTooLarge">
        <source>it is %1 bytes long, and a settings file may hold at most %2 bytes</source>
        <translation>%1 バイトあり、設定ファイルの上限 %2 バイトを超えています</translation>
    </message>
    <message id="Preferences.kReasonNoJsonForm">
        <source>the setting “%1” has no JSON form</source>
        <translation>設定 “%1” は JSON で表せません</translation>
    </message>
    <message id="Preferences.kReasonDirectory">
        <source>it is a folder, not a regular file</source>
        <translation>通常のファイルではなくフォルダです</translation>
    </message>
    <message id="Preferences.kReasonFifo">
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>通常のファイルではなく名前付きパイプ (FIFO) です</translation>
    </message>
    <message id="Preferences.kReasonDevice">
        <source>it is a device, not a regular file</source>
        <translation>通常のファイルではなくデバイスです</translation>
    </message>
    <message id="Preferences.kReasonSocket">
        <source>it is a socket, not a regular file</source>
        <translation>通常のファイルではなくソケットです</translation>
    </message>
    <message id="Preferences.kReasonNotRegular">
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <!-- (settings) -->

    <!-- New messages of the core work go below this line. -->
    <!-- (core) -->
    <message id="NameTable.kFontWithoutFullName">
        <source>Font %1 (no full name)</source>
        <translation>フォント %1（フルネームなし）</translation>
    </message>
    <message id="NameTable.kRepeatedFullName">
        <source>%1 (font %2)</source>
        <translation>%1（フォント %2）</translation>
    </message>

    <!-- New messages of the open work go below this line. -->
    <!-- (open) -->

    <!-- New messages of the viewer work go below this line. -->
    <!-- (viewer) -->

    <!-- New messages of the rules work go below this line. -->
    <!-- (rules) -->

    <!-- New messages of the cli work go below this line. -->
    <!-- (cli) -->

    <!-- New messages of the pkg work go below this line. -->
    <!-- (pkg) -->

    <!-- New messages of the struct work go below this line. -->
    <!-- (struct) -->

</context>
</TS>
