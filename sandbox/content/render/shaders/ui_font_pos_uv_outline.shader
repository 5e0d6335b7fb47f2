<shader vertex_shader="batch.vert" fregment_shader="field_outline.frag">
  <attributes>
    <attribute size="4" type="AIT_FLOAT" name="a_position"/>
    <attribute size="2" type="AIT_FLOAT" name="a_uv"/>
    <attribute size="4" type="AIT_FLOAT" name="a_color"/>
  </attributes>
</shader>
